/*
 * Calls an action at the press, if asked, and then from OnUpdate about every 0.2 seconds while the
 * press lasts. Each repeat sets the next time from now, so a slow frame gives one call and no
 * catching up.
 */
#include "home/input/RepeatPressButton.h"

#include "platform/input/Input.h"
#include "platform/ui/Control.h"
#include "platform/ui/Inspection.h"

RepeatPressButton& RepeatPressButton::Attach(ui::Control& control, std::function<void()> onLongPress,
                                             bool callEventFirstPress) {
    auto& button = control.Object().Add<RepeatPressButton>();
    button.control_ = &control;
    button.onLongPress = std::move(onLongPress);
    control.onDown = [&button, callEventFirstPress] {
        button.nextTime = Time::RealNow() + intervalAction;
        if (callEventFirstPress) button.onLongPress();
    };
    return button;
}

void RepeatPressButton::OnUpdate() {
    if (!control_->IsPressed() || Time::RealNow() <= nextTime) return;
    // The action may have opened something over the control, such as the guide.
    const ui::Control* under = ui::ControlAt(Input::Position());
    // A finger that slides off the control does not end the press here; a control switched off or
    // covered does.
    if (!control_->interactable || (under != control_ && ui::PlacementOf(Object()).Contains(Input::Position())))
        return control_->Cancel();
    nextTime = Time::RealNow() + intervalAction;
    onLongPress();
}
