#pragma once

#include <array>
#include <functional>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// A unit's special powers, unlocked one after the other, in slot order, for special-power points. What is unlocked
// is stored per unit and slot; nothing else reads it.
class SpecialWindow : public Behaviour {
public:
    static SpecialWindow& Build(GameObject& canvas, std::function<void()> close);

    void OpenOrbEquipeWindow(int unitID);
    void GetSpecialButton(int num);
    static int needSpesialPoint(int num) { return 5 * num + 10; }

private:
    friend class SpecialWindowLayout;

    struct Slot {
        GameObject* object;
        ui::Panel* plate;
        ui::Text* title;
        ui::Text* text;
        theme::Button* button;
    };

    static bool HasPower(int unit, int slot);

    int unitID = 0;
    ui::Text* specialPowerNum = nullptr;
    ui::Text* noPowerText_ = nullptr;
    std::array<Slot, 3> slots_{};
};
