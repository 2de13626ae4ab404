#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Forward.h"

// Repeats an action for as long as a control is held, on real time.
class RepeatPressButton : public Behaviour {
public:
    // With `callEventFirstPress` the press itself counts too; leave the control's own click empty then.
    static RepeatPressButton& Attach(ui::Control& control, std::function<void()> onLongPress,
                                     bool callEventFirstPress = true);

    void OnUpdate() override;

private:
    static constexpr float intervalAction = 0.2f;

    ui::Control* control_ = nullptr;
    std::function<void()> onLongPress;
    double nextTime = 0;
};
