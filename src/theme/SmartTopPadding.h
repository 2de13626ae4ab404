#pragma once

#include "platform/scene/Behaviour.h"

// Moves its object down, out from under a notch, when the player has asked for the safe-area margin.
class SmartTopPadding : public Behaviour {
public:
    // 0 while the margin is off.
    static float Padding();

    void OnStart() override { Object().position.y -= Padding(); }
};
