/*
 * Puts a pulsing count on a button's corner; AddCountBadge makes it hidden, and Show reveals it
 * only for a count above 0.
 */
#include "theme/CountBadge.h"

#include "theme/Motion.h"
#include "theme/Widgets.h"

namespace theme {

void CountBadge::Show(int count) {
    SetActive(count > 0);
    Object().Get<ui::Text>()->SetText(std::to_string(count));
}

CountBadge& AddCountBadge(GameObject& button) {
    GameObject& disc = AddTag(button, Box::TopRight(-24, -20, 70, 64), {}, Color::Hex(0xf0392f));
    Pulse(disc, 1.12f);
    disc.SetActive(false);
    return disc.Add<CountBadge>();
}

}  // namespace theme
