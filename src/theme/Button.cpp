/*
 * Builds the game's push buttons and lays out their icon and label. AddButton makes the parts and
 * stores them in the Button before any setter runs, because the setters use them without a check.
 * SetLabel and SetIcon both end in Arrange, so they may be called in either order. Needs measures
 * with the paddings that Arrange and AddButton apply, so a change to one must be made in the
 * others.
 */
#include "theme/Button.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/ui/TextLayout.h"
#include "platform/ui/Ui.h"
#include "theme/Surfaces.h"
#include "theme/Type.h"

namespace theme {
namespace {

constexpr float kRadius = 28;
constexpr float kLip = 9;
// Must equal the side insets that AddButton gives the face, as Needs counts it once on each side.
constexpr float kFaceInset = 3;
constexpr float kPadding = 14;
constexpr float kIconGap = 8;

// The side of an icon that stands beside a label: 74.4 on a button 120 high, capped at 96 from a
// height of about 155.
float IconSide(const GameObject& button) {
    return std::min(button.ActualSize().y * 0.62f, 96.f);
}

// Lays the text out in a box too wide to force a wrap, so the extent is its natural width.
float WidthOf(std::string_view text, const ui::TextStyle& style) {
    constexpr float kUnbounded = 1e6f;
    return ui::TextLayout::Of(text, style, Vec2(kUnbounded)).extent.x;
}

// In the order of Tone.
constexpr std::array kToneColors = {Color::Hex(0xf0a524), Color::Hex(0x3d72d6), Color::Hex(0x35a65a),
                                    Color::Hex(0xd2463e), Color::Hex(0x4b4882)};

}  // namespace

Button& Button::SetTone(Tone tone) {
    const Color base = kToneColors[static_cast<size_t>(tone)];
    Object().Get<ui::Panel>()->style = {.top = base.Darker(0.35f),
                                        .bottom = base.Darker(0.55f),
                                        .radius = kRadius,
                                        .border = 3,
                                        .borderTop = kNight,
                                        .borderBottom = kNight,
                                        .shadow = 12,
                                        .shadowDrop = 6};
    // The radius is smaller by the face's inset of 3, so its corners run parallel to the body's.
    face_->style = {.top = base.Lighter(tone == Tone::Gold ? 0.42f : 0.16f),
                    .bottom = base.Darker(0.16f),
                    .radius = kRadius - 3,
                    .border = 3,
                    .borderTop = base.Lighter(0.65f),
                    .borderBottom = base};
    ui::TextStyle style = label_->Style();
    style.outlineColor = base.Darker(0.68f);
    label_->SetStyle(style);
    return *this;
}

Button& Button::SetLabel(std::string_view text) {
    label_->SetText(text);
    Arrange();
    return *this;
}

Button& Button::SetIcon(Sprite icon) {
    icon_->sprite = icon;
    Arrange();
    return *this;
}

void Button::Arrange() {
    const float side = IconSide(Object());
    const bool both = icon_->sprite && !label_->GetText().empty();
    // Beside an icon of side 74.4 the label starts at 14 + 74.4 + 8 = 96.4. An icon alone fills
    // the face less its padding.
    icon_->Object().SetBox(both ? Box::Left(kPadding + side / 2 + 4, 0, side, side) : Box::Fill(kPadding));
    label_->Object().SetBox(Box::Fill(both ? kPadding + side + kIconGap : kPadding, 4, kPadding, 4));
}

Button::Width Button::Needs(std::string_view label) const {
    constexpr float kRounding = 4;  // so that a label measured to fit is not broken by a fraction of a pixel
    const float frame = 2 * (kFaceInset + kPadding) + kRounding + (icon_->sprite ? IconSide(Object()) + kIconGap : 0);
    if (label.empty()) return {frame, frame};
    const ui::TextStyle& style = label_->Style();
    float widestWord = 0;
    for (const auto word : std::views::split(label, ' ')) {
        for (const auto line : std::views::split(word, '\n'))
            widestWord = std::max(widestWord, WidthOf(std::string_view(line.begin(), line.end()), style));
    }
    const float oneLine = WidthOf(label, style);
    const bool breaks = widestWord < oneLine;
    // Two lines take half the full width, but no less than the widest word. With a frame of 38, a
    // text 200 wide whose widest word is 130 needs 238 or 168. A single word gives two equal
    // widths, by which FitColumns knows that it cannot break.
    return {frame + oneLine, frame + (breaks ? std::max(widestWord, oneLine / 2) : oneLine)};
}

Button::Width Button::Needs() const {
    return Needs(label_->GetText());
}

Button& AddButton(GameObject& parent, const Box& box, std::string_view label, std::string operation,
                  std::function<void()> action, Tone tone) {
    GameObject& object = ui::AddPanel(parent, box, {});
    auto& button = object.Add<Button>(std::move(operation), std::move(action));
    button.face_ = &ui::AddPanel(object, Box::Fill(3, 3, 3, kLip), {});
    ui::AddPanel(*button.face_, {{0, 0.52f}, {1, 1}, {0, -3}, {-16, -6}},
                 {kWhite.WithAlpha(0.22f), kWhite.WithAlpha(0.03f), kRadius - 9});
    button.icon_ = &ui::AddImage(*button.face_, {});
    // The type size is set here from the button's height, 45.6 at 120, and held between 36 and 60.
    button.label_ = &ui::AddText(*button.face_, {}, {},
                                 kBody.Sized(std::clamp(object.ActualSize().y * 0.38f, 36.f, 60.f)).Outlined(4));
    // Comes last, since SetTone needs the face and the label, and SetLabel's Arrange needs the
    // icon too.
    return button.SetTone(tone).SetLabel(label);
}

Button& AddIconButton(GameObject& parent, const Box& box, Sprite icon, std::string operation,
                      std::function<void()> action, Tone tone) {
    return AddButton(parent, box, {}, std::move(operation), std::move(action), tone).SetIcon(icon);
}

ui::Button& AddMenuButton(GameObject& parent, const Box& box, Sprite icon, std::string_view caption,
                          std::string operation, std::function<void()> action) {
    ui::Button& button = ui::AddButton(parent, box, std::move(operation), std::move(action));
    ui::PanelStyle plate = kGildedPlate;
    plate.radius = 36;
    ui::AddPanel(button, Box::Fill(6, 14, 6, 4), plate);
    ui::AddImage(button, Box::Fill(10, -4, 10, 44), icon);
    // The outlined caption may reach a little past the plate, so that a long word keeps its size.
    constexpr float kCaptionOverhang = 14;
    ui::AddText(button, Box::BottomBand(16, 48, -kCaptionOverhang), caption, kOverScene.Sized(36).OneLine());
    return button;
}

}  // namespace theme
