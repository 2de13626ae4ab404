#pragma once

#include "platform/scene/Behaviour.h"
#include "units/items/ListMode.h"

// The list of weapons and armour.
class MaterialWindow : public Behaviour {
public:
    void OpenWindow(int /*parkEquipPos*/, int /*type*/, int /*unitID*/, int /*weaponCategory*/) {}
};
