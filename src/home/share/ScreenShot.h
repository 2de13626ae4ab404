#pragma once

#include <string>

#include "platform/device/Clock.h"
#include "platform/scene/Behaviour.h"

// For the developer: the space key saves the screen into the save folder, named by the local time.
class ScreenShot : public Behaviour {
public:
    static std::string FileName(Clock::Time local);

private:
    void OnUpdate() override;
};
