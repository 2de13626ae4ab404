#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Forward.h"

// Tells a tap on a control from a long press, which is measured in game time. A press that turns into the drag of a
// list, or whose control is hidden, is neither.
class LongTapButton : public Behaviour {
public:
    struct Actions {
        std::function<void()> tap;
        // While the finger is still down.
        std::function<void()> longPress;
        // When the finger lifts after a long press.
        std::function<void()> longRelease;
    };

    // Takes over the control's pointer events.
    static LongTapButton& Attach(ui::Control& control, Actions actions);

    void PointerDown();
    void PointerUp();
    void CancelTap();

private:
    static constexpr float PressTime = 0.5f;

    Routine AwaitLongPress();

    Actions actions_;
    bool isPressDown = false;
    bool longTapFlg = false;
};
