/*
 * Builds framed windows in layers: a scrim that takes the taps, the frame on it, and in the frame
 * a body for the content, with a title ribbon and a close button if the plan asks for them. The
 * scrim is the window's root, so switching it shows or hides the whole. A plan without a size gets
 * a box that stretches with the canvas height, and MainBodyHeight repeats that box's arithmetic
 * for callers who need the number.
 */
#include "theme/Window.h"

#include "platform/render/Screen.h"
#include "platform/ui/Ui.h"
#include "theme/Button.h"
#include "theme/Motion.h"
#include "theme/SmartTopPadding.h"
#include "theme/Surfaces.h"
#include "theme/Type.h"

namespace theme {
namespace {

constexpr float kPadding = 40;
constexpr float kTitleSpace = 84;
constexpr float kRibbonHeight = 112;
constexpr float kCornerSide = 120;
// 150 + 56 + 16 = 222: the purse's strip, the half of the ribbon that rises over the frame, and a
// gap.
constexpr float kMainTop = kHeaderHeight + kRibbonHeight / 2 + 16;
constexpr float kMainBottom = 28;

constexpr ui::PanelStyle kOuterFrame{.top = Color::Hex(0x2c2860),
                                     .bottom = Color::Hex(0x14122f),
                                     .radius = 40,
                                     .border = 8,
                                     .borderTop = kPaleGold,
                                     .borderBottom = kBronze,
                                     .shadow = 44,
                                     .shadowColor = kBlack.WithAlpha(0.7f),
                                     .shadowDrop = 12};
constexpr ui::PanelStyle kInnerLine{
    .radius = 28, .border = 2, .borderTop = kGold.WithAlpha(0.5f), .borderBottom = kBronze.WithAlpha(0.4f)};
constexpr ui::PanelStyle kRibbon{.top = Color::Hex(0xb23a3e),
                                 .bottom = Color::Hex(0x64172a),
                                 .radius = 30,
                                 .border = 6,
                                 .borderTop = kPaleGold,
                                 .borderBottom = kBronze,
                                 .shadow = 16,
                                 .shadowDrop = 8};

Box MainWindowBox() {
    const float top = kMainTop + SmartTopPadding::Padding();
    // The box spans the parent's height, so its middle and its size must carry both margins. With
    // no extra padding the middle moves by (28 - 222) / 2 = -97 and the height shrinks by 250,
    // which leaves 222 free above and 28 below.
    return {{0.5f, 0}, {0.5f, 1}, {0, (kMainBottom - top) / 2}, {kMainBodyWidth + 2 * kPadding, -top - kMainBottom}};
}

}  // namespace

GameObject& AddFrame(GameObject& parent, const Box& box) {
    GameObject& frame = ui::AddPanel(parent, box, kOuterFrame);
    ui::AddPanel(frame, Box::Fill(17), kInnerLine);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 inwards = 1.f - 2.f * corner;
        const Vec2 offset = inwards * (kCornerSide / 2 - 6);
        GameObject& ornament =
            ui::AddImage(frame, Box::At(corner, offset.x, offset.y, kCornerSide, kCornerSide), "Ui/Corner");
        // The picture fits the top left corner as it is; the other corners mirror it. At (1, 0),
        // the bottom right, inwards is (-1, 1) and the scale (-1, -1).
        ornament.scale = {inwards.x, -inwards.y, 1};
    }
    return frame;
}

ui::Text& AddRibbon(GameObject& parent, const Box& box, std::string_view title) {
    GameObject& ribbon = parent.AddChild(box, "Ribbon");
    ui::PanelStyle tip = kRibbon;
    tip.radius = 12;
    tip.top = tip.bottom;
    for (const float side : {0.f, 1.f}) {
        // The turned squares go in before the band, which covers their inner halves and leaves a
        // point about 45 long at either end.
        ui::AddPanel(ribbon, Box::At({side, 0.5f}, 0, 0, 64, 64), tip).Object().rotation = Euler(0, 0, 45);
    }
    ui::AddPanel(ribbon, Box::Fill(), kRibbon);
    return ui::AddText(ribbon, Box::Fill(30, 6, 30, 10), title, kTitle);
}

GameObject& AddScrim(GameObject& parent) {
    GameObject& scrim = ui::AddPanel(parent, Box::Fill(), kScrim);
    ui::BlockTaps(scrim);
    return scrim;
}

Window AddWindow(GameObject& parent, const WindowPlan& plan) {
    GameObject& root = AddScrim(parent);
    root.SetActive(false);
    GameObject& frame =
        AddFrame(root, plan.size == Vec2(0) ? MainWindowBox() : Box::Center(0, 0, plan.size.x, plan.size.y));
    EaseInWhenShown(frame);

    const bool titled = !plan.title.empty();
    // The title and the close button are left out here and so start as null; they stay null if the
    // plan has none.
    Window window{root, frame,
                  frame.AddChild(Box::Fill(kPadding, titled ? kTitleSpace : kPadding, kPadding, kPadding), "Body")};
    if (titled) {
        // 340 leaves 170 on either side: about 45 for the ribbon's point and 124 for the close
        // button. A frame 1060 wide gets a ribbon of 720, a main window the limit of 760.
        const float width = std::min(frame.size.x - 340, 760.f);
        window.title = &AddRibbon(frame, Box::Top(0, -4, width, kRibbonHeight), plan.title);
    }
    if (plan.close) {
        window.closeButton = &AddIconButton(frame, Box::TopRight(-62, -6, 124, 124), "Ui/Close", plan.closeOperation,
                                            plan.close, Tone::Red);
    }
    return window;
}

void OnClose(const Window& window, std::function<void()> close) {
    // Replaces the action from the plan. The window must have been built with a `close`, if only
    // an empty lambda, or there is no button to bind.
    window.closeButton->onClick = std::move(close);
}

float MainBodyHeight(float canvasHeight) {
    // Must stay in step with MainWindowBox and the body's insets in AddWindow. It counts on a
    // title: a canvas of 2400 gives 2026.
    return canvasHeight - kMainTop - kMainBottom - kTitleSpace - kPadding;
}

}  // namespace theme
