#pragma once

#include "platform/scene/Behaviour.h"

// One unit in full.
class WeaponLevelUpWindow : public Behaviour {
public:
    enum Mode : int { kNormal = 0, kViewOnly = 6 };

    int unitID = 0;

    void ShowUnitWindow(int /*unit*/, int /*mode*/ = kNormal) {}
    void CloseWindow() {}
};
