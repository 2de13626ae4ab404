#pragma once

#include <array>

#include "platform/scene/Behaviour.h"

// The guide's one-time dialogs, and the hands with which she points at what to tap next.
class TyutorealControoler : public Behaviour {
public:
    // Whoever owns the control that a hand points at puts the hand there.
    std::array<Handle<GameObject>, 6> tyutorealHand;

    void CallShowText(int /*guide*/) {}
};
