#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class MaterialWindow;

// Strengthens one item by one step, paid in crafting materials: +1 to +15. The stored stats stay; what they give
// grows with the count.
class ItemKyoukaWindow : public Behaviour {
public:
    static ItemKyoukaWindow& Build(GameObject& canvas);

    // Refuses an item that is already at its last step. `from` is the list to redraw after a step.
    void OpenWindow(int dataIndex, int kyoukaKaisuu, int unitID, MaterialWindow& from);
    void DoButton();
    void CloseWindow();

private:
    friend class ItemKyoukaWindowLayout;

    struct MaterialRow {
        GameObject* object;
        ui::Image* icon;
        ui::Text* name;
        ui::Text* count;
    };

    theme::Button* doButton = nullptr;
    ui::Text* itemName = nullptr;
    theme::Tile* icon_ = nullptr;
    theme::Stars* star = nullptr;
    std::array<ui::Text*, 6> paramText{};
    std::array<MaterialRow, 3> sozaiItemObj{};

    bool okFlg = false;
    int tmpDataIndex = -1;
    int tmpUnitID = -1;
    int tmpKyoukaKaisuu = 0;
    MaterialWindow* from_ = nullptr;
};
