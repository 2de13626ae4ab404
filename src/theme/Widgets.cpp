/*
 * Builds small pieces of screens from panels, pictures and texts. The functions keep no state:
 * they add children to the object they are given and return the part a caller is likely to change
 * later, such as the text or the slider. Parts that overlap are added from back to front. The
 * badge and the hands come back inactive with their motion already attached, so a caller only has
 * to switch them on and off.
 */
#include "theme/Widgets.h"

#include "theme/Motion.h"
#include "theme/Surfaces.h"
#include "theme/Type.h"

namespace theme {
namespace {
constexpr float kPill = 1000;  // A radius that rounds the ends off fully.

// The hand's picture points up, its fingertip near the top of its middle.
constexpr float kHand = 170;
constexpr float kFingertipAboveMiddle = 79;
constexpr float kHandBob = 34;
constexpr float kHandBobSeconds = 0.45f;
}  // namespace

ui::PanelStyle BarFill(Color color) {
    return {color.Lighter(0.3f), color.Darker(0.25f), 12, 2, color.Lighter(0.65f), color.Darker(0.35f)};
}

ui::Slider& AddBar(GameObject& parent, const Box& box, Color color, ui::Slider::Direction direction) {
    GameObject& track = ui::AddPanel(parent, box, {kBlack, kIndigo, 17, 3, kBronze, kGold, 8});
    // The inset of 6 clears the track's border of 3 and leaves a dark gap between the two.
    return ui::AddSlider(track, Box::Fill(6), BarFill(color), direction);
}

ui::Text& AddChip(GameObject& parent, const Box& box, Sprite icon, std::string_view text) {
    ui::PanelStyle style = kWell;
    style.radius = kPill;
    GameObject& chip = ui::AddPanel(parent, box, style);
    // The parts scale with the chip's real height. At 100 high the icon is 115, overhanging the
    // chip, and the text starts at 108.
    const float height = chip.ActualSize().y;
    ui::AddImage(chip, Box::Left(height * 0.45f, 0, height * 1.15f, height * 1.15f), icon);
    return ui::AddText(chip, Box::Fill(height * 1.08f, 0, height * 0.3f, 0), text,
                       kNumber.Sized(height * 0.58f).Outlined(3).Right());
}

ui::Text& AddValueRow(GameObject& parent, const Box& box, std::string_view caption, std::string_view value,
                      float captionShare) {
    GameObject& row = ui::AddPanel(parent, box, kWell);
    // The shift of 12 and the shrink of 24 together take 24 off the outer side only. In a row 400
    // wide split at 0.5, the caption runs from 24 to 200 and the value from 200 to 376.
    ui::AddText(row, {{0, 0}, {captionShare, 1}, {12, 0}, {-24, 0}}, caption, kCaption.Left());
    return ui::AddText(row, {{captionShare, 0}, {1, 1}, {-12, 0}, {-24, 0}}, value, kBody.Right().OneLine());
}

ui::Text& AddTag(GameObject& parent, const Box& box, std::string_view text, Color color) {
    // The text shares the pill's object, so that hiding it hides both.
    GameObject& pill =
        ui::AddPanel(parent, box, {color, color.Darker(0.35f), kPill, 3, color.Lighter(0.6f), color.Darker(0.55f)});
    return pill.Add<ui::Text>(std::string(text), kOverScene.Sized(pill.ActualSize().y * 0.62f).Outlined(3).OneLine());
}

ui::Text& AddBalloon(GameObject& parent, const Box& box, float tailX, bool tailUp) {
    GameObject& balloon = parent.AddChild(box, "Balloon");
    const Vec2 anchor(tailX, tailUp ? 1 : 0);
    const Color paper = tailUp ? kScroll.top : kScroll.bottom;
    const Color rim = tailUp ? kScroll.borderTop : kScroll.borderBottom;
    const auto addTail = [&](float side, Color color) {
        ui::AddPanel(balloon, Box::At(anchor, 0, tailUp ? -6 : 6, side, side), ui::PanelStyle::Flat(color, 5))
            .Object()
            .rotation = Euler(0, 0, 45);
    };
    ui::PanelStyle style = kScroll;
    style.radius = 44;
    // The tail is a turned square in two layers. The larger goes behind the paper as a rim; the
    // smaller goes over it and hides the paper's border where the tail joins. Sides of 56 and 46
    // leave a rim 5 wide.
    addTail(56, rim);
    ui::AddPanel(balloon, Box::Fill(), style);
    addTail(46, paper);
    return ui::AddText(balloon, Box::Fill(36, 20, 36, 20), {}, kReading);
}

ui::Image& AddBackdrop(GameObject& parent, Sprite picture) {
    ui::Image& image = ui::AddImage(parent, Box::Fill(), picture);
    image.fit = ui::Image::Fit::Cover;
    return image;
}

GameObject& AddHalo(GameObject& parent, const Box& box, Color color) {
    GameObject& halo = parent.AddChild(box, "Halo");
    ui::AddImage(halo, Box::Fill(), "Effect/Glow", color.WithAlpha(0.8f)).additive = true;
    ui::Image& rays = ui::AddImage(halo, Box::Fill(), "Effect/Rays", color.WithAlpha(0.6f));
    rays.additive = true;
    Revolve(rays);
    return halo;
}

GameObject& AddBadge(GameObject& button) {
    GameObject& badge = ui::AddImage(button, Box::TopRight(-18, -18, 68, 68), "Ui/Badge");
    Pulse(badge, 1.15f);
    badge.SetActive(false);
    return badge;
}

GameObject& AddPointingHand(GameObject& target) {
    GameObject& hand = target.AddChild(Box::Center(0, 0, 0, 0), "Hand");
    // The picture's middle is at -90, so the fingertip lies at -90 + 79 = -11, just under the
    // target's middle.
    Bob(ui::AddImage(hand, Box::Center(50, -90, kHand, kHand), "Ui/Hand"), kHandBob, kHandBobSeconds);
    hand.SetActive(false);
    return hand;
}

GameObject& AddPointingHandFromAbove(GameObject& target, Vec2 fingertip) {
    GameObject& hand = target.AddChild(Box::Center(fingertip.x, fingertip.y, 0, 0), "Hand");
    GameObject& picture = ui::AddImage(hand, Box::Center(0, kFingertipAboveMiddle, kHand, kHand), "Ui/Hand").Object();
    // Upside down, the fingertip lies 79 below the picture's middle, which is why the picture was
    // raised by 79: the tip falls on the holder itself. For a fingertip at y 40, the middle is at
    // 119.
    picture.rotation = Euler(0, 0, 180);
    // It lifts off the point and comes back to it.
    Bob(picture, kHandBob, kHandBobSeconds);
    hand.SetActive(false);
    return hand;
}

}  // namespace theme
