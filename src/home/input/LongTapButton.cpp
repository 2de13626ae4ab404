/*
 * Sorts a control's press events into taps and long presses with one waiting routine. While
 * isPressDown is set the press can still become a tap; longTapFlg marks that the long press has
 * fired.
 */
#include "home/input/LongTapButton.h"

#include "platform/ui/Control.h"

LongTapButton& LongTapButton::Attach(ui::Control& control, Actions actions) {
    auto& button = control.Object().Add<LongTapButton>();
    button.actions_ = std::move(actions);
    control.onDown = [&button] { button.PointerDown(); };
    control.onUp = [&button] { button.PointerUp(); };
    control.onCancel = [&button] { button.CancelTap(); };
    return button;
}

void LongTapButton::PointerDown() {
    StopAllRoutines();
    isPressDown = true;
    StartRoutine(AwaitLongPress());
}

Routine LongTapButton::AwaitLongPress() {
    co_await WaitSeconds(PressTime);
    isPressDown = false;
    longTapFlg = true;
    if (actions_.longPress) actions_.longPress();
}

void LongTapButton::PointerUp() {
    // Read first, because CancelTap clears it.
    const bool tapped = isPressDown;
    CancelTap();
    if (tapped && actions_.tap) actions_.tap();
}

void LongTapButton::CancelTap() {
    StopAllRoutines();
    isPressDown = false;
    // The flag is cleared before the callback, so one long press gives one release, on a cancel
    // too.
    if (std::exchange(longTapFlg, false) && actions_.longRelease) actions_.longRelease();
}
