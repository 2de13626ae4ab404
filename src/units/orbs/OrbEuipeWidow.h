#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "state/Saved.h"
#include "theme/Forward.h"

// What a unit wears in its accessory slots, one row a slot, each with its name and what it does. A row opens the
// accessory list for that slot. Only the slots that the unit may fill have a row.
class OrbEuipeWidow : public Behaviour {
public:
    static OrbEuipeWidow& Build(GameObject& canvas);

    // Whether row `slot` is shown for a unit: the slot must be open, and the unit must have grown into it.
    static bool RowShown(int slot, int unit);

    void OpenOrbEquipeWindow(int unit);
    void OpenOrbEquipeWindowButton(int pos);
    void CloseWindow();

    int unitID = 0;

private:
    friend class OrbEuipeWidowLayout;

    struct Row {
        GameObject* equipeObj;
        theme::Tile* tile;
        ui::Image* shine;
        ui::Text* name;
        ui::Text* effect;
    };

    std::array<Row, Saved::kEquipSlots> rows_{};
};
