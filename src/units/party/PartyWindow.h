#pragma once

#include "platform/scene/Behaviour.h"

// The deck in use at a glance.
class PartyWindow : public Behaviour {
public:
    void OpenWindow() {}
};
