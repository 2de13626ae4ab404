/*
 * Turns press, release and cancel into a control's handlers, with one flag that makes a press end
 * just once. A button derives its sunk, darkened look from that flag whenever it is placed.
 */
#include "platform/ui/Control.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

constexpr float kSinkPixels = 14;
constexpr float kDeepestSink = 0.08f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f};
constexpr Color kDisabledTint{0.5f, 0.5f, 0.55f};

// By value, since a handler may rebind its own control.
void Run(std::function<void()> handler) {
    if (handler) handler();
}

}  // namespace

void Control::Press() {
    if (!interactable) return;
    pressed_ = true;
    Run(onDown);
}

void Control::Release(bool inside) {
    // The flag falls before the handler runs, so a handler that hides the control does not set off
    // onCancel too.
    if (!std::exchange(pressed_, false)) return;
    Run(onUp);
    if (inside && interactable) Run(onClick);
}

void Control::Cancel() {
    if (std::exchange(pressed_, false)) Run(onCancel);
}

void Button::Adjust(Placement& placement) const {
    if (!interactable) placement.tint = placement.tint * kDisabledTint;
    if (!IsPressed()) return;
    // A 100-unit button hits the 8% limit and scales to 0.92; at 700 units, 14 / 700 gives 0.98.
    const float sunk = 1 - std::min(kSinkPixels / std::max({placement.size.x, placement.size.y, 1.f}), kDeepestSink);
    placement.right *= sunk;
    placement.up *= sunk;
    placement.tint = placement.tint * kPressedTint;
}

Button& AddButton(GameObject& parent, const Box& box, std::string operation, std::function<void()> action) {
    return parent.AddChild(box).Add<Button>(std::move(operation), std::move(action));
}

}  // namespace ui
