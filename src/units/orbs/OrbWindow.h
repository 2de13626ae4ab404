#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"
#include "units/items/ListMode.h"

class MaterialPlate;

namespace ui {
class RecyclingList;
}

// The scrolling list of accessories, with the item list's cells: the unit detail's equip list for one accessory slot,
// and the fourth tab of the blacksmith's dismantle panel.
class OrbWindow : public Behaviour {
public:
    // A window of its own, or (`framed` false) a panel for the dismantle window to place.
    static OrbWindow& Build(GameObject& parent, bool framed);

    void OpenWindow(int parkEquipPos, int type, int unitID);
    void SortButton();
    void WindowModeChangeButton();
    void OpenBuyParkWindow();
    void CallAllSellWindow();
    // Back to the unit detail.
    void CloseOrbWindow(bool seFlg = true);

    float ScrollPosition() const;

    int type = ListMode::Equip;
    int unitID = -1;
    float scrollPos = 0;
    MaterialPlate* equipMaterialPlate = nullptr;

private:
    friend class OrbWindowLayout;

    void GetListData();
    // The list reaches up to the top when there is no equipped row to show.
    void PlaceList();

    int tmpParkEquipPos = 0;
    ui::RecyclingList* list_ = nullptr;
    ui::Text* sortText = nullptr;
    ui::Text* emptyText_ = nullptr;
    theme::Button* parkChangeButton = nullptr;
    GameObject* equippedRow_ = nullptr;
    GameObject* listWell_ = nullptr;
};
