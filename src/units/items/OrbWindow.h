#pragma once

#include "platform/scene/Behaviour.h"
#include "units/items/ListMode.h"

// The list of accessories.
class OrbWindow : public Behaviour {
public:
    void OpenWindow(int /*parkEquipPos*/, int /*type*/, int /*unitID*/) {}
};
