#pragma once

#include "platform/ui/Ui.h"

// The small things that many screens have.
namespace theme {

// A gauge in a hollow.
ui::Slider& AddBar(GameObject& parent, const Box& box, Color color,
                   ui::Slider::Direction direction = ui::Slider::Direction::Rightwards);
// The look of a gauge's filling, for a second slider over the first.
ui::PanelStyle BarFill(Color color);

// An amount in a hollow, with its icon at the left.
ui::Text& AddChip(GameObject& parent, const Box& box, Sprite icon, std::string_view text = {});

// A caption at the left and a value at the right. Returns the value.
ui::Text& AddValueRow(GameObject& parent, const Box& box, std::string_view caption, std::string_view value = {},
                      float captionShare = 0.5f);

// A word on a small coloured pill: "NEW", "Leader".
ui::Text& AddTag(GameObject& parent, const Box& box, std::string_view text, Color color);

// A speech balloon whose tail points down (or up) from `tailX` of its width, 0 to 1. Returns its text.
ui::Text& AddBalloon(GameObject& parent, const Box& box, float tailX = 0.5f, bool tailUp = false);

// Covers its parent with a picture.
ui::Image& AddBackdrop(GameObject& parent, Sprite picture);

// Slowly turning rays and a glow, to put behind something precious.
GameObject& AddHalo(GameObject& parent, const Box& box, Color color);

// Both start hidden: the mark on a button that has something waiting, and the hand that says "tap this".
GameObject& AddBadge(GameObject& button);
GameObject& AddPointingHand(GameObject& target);
// The same hand come down from above, its fingertip on that point of the target (from its centre, y up): for a
// target whose foot must stay in view.
GameObject& AddPointingHandFromAbove(GameObject& target, Vec2 fingertip);

}  // namespace theme
