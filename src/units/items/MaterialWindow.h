#pragma once

#include <array>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "state/records/MaterialDataList.h"
#include "theme/Forward.h"
#include "units/items/ListMode.h"

class EpuipeYesNoWindow;
class ItemKyoukaWindow;
class MaterialPlate;
class OrbWindow;

namespace ui {
class RecyclingList;
}

// The scrolling list of weapons and armour. One class serves three windows, by their ListMode: the unit detail's equip
// list, the blacksmith's dismantle panel (with the accessories as its fourth tab) and the strengthening list.
class MaterialWindow : public Behaviour {
public:
    // Where the window was opened from, and so where closing it returns.
    enum class Origin { UnitDetail, Blacksmith, Strengthening };

    // `orbs` is the accessory list that the dismantle panel shows as its fourth tab.
    static MaterialWindow& Build(GameObject& canvas, int type, Origin origin, OrbWindow* orbs = nullptr);

    // parkEquipPos: the unit's item slot (Equip), or the category, -1 for all (Dismantle). weaponCategory: a weapon
    // kind, or -1 for all.
    void OpenWindow(int parkEquipPos, int type, int unitID, int weaponCategory);
    // Again as it was last opened.
    void ReOpen();
    void SortButton();
    // The weapon-kind tabs: -1 all, or a kind.
    void ChangeTabButton(int num);
    // The dismantle tabs: 0 all, 1 weapons, 2 armour, 3 accessories.
    void SellWindowChangeTabButton(int num);
    // Switches the equip list to dismantling and back.
    void WindowModeChangeButton();
    void OpenBuyParkWindow();
    void CallAllSellWindow();
    // Goes where the window was opened from.
    void CloseMaterialWindow(bool seFlg = true);

    // Pays out one dismantle.
    static void SellItems(bool orbFlg, int rearty, int kyoukaKaisuu);
    // One stone step on the item of the inventory slot, paid with a stone of the tier.
    void DoItemUpGread(int itemDataIndex, int kyoukaItemID);

    // The list that the cells draw from.
    static std::vector<MaterialDataList>& List();

    int type = ListMode::Equip;
    int unitID = -1;
    int tabNum = 0;
    // Kept across a reopening, so that a dismantle leaves the list where it was.
    float scrollPos = 0;
    MaterialPlate* equipMaterialPlate = nullptr;

    float ScrollPosition() const;

    // The two ways to strengthen, which the cells open.
    Handle<ItemKyoukaWindow> kyoukaWindow;
    Handle<EpuipeYesNoWindow> stoneWindow;

private:
    friend class MaterialWindowLayout;

    void GetListData();
    void DoSort();
    void ShowTabs();
    void ShowStones();
    void KyoukaEff();
    void PlaceList();

    Origin origin_ = Origin::UnitDetail;
    int tmpParkEquipPos = 0;
    int parkEquipPos = 0;
    int weaponCategory = -1;
    float listTop_ = 0;

    ui::RecyclingList* list_ = nullptr;
    ui::Text* sortText = nullptr;
    ui::Text* emptyText_ = nullptr;
    theme::Button* parkChangeButton = nullptr;
    theme::Button* sortButton = nullptr;
    theme::Button* sellAllButton_ = nullptr;
    theme::Tabs* weaponTabs_ = nullptr;
    theme::Tabs* sellTabs_ = nullptr;
    GameObject* equippedRow_ = nullptr;
    GameObject* listArea_ = nullptr;
    GameObject* stoneRow_ = nullptr;
    GameObject* kyoukaEffObj = nullptr;
    std::array<ui::Text*, 3> kyoukaItemNum{};
    OrbWindow* sellOrbWindow = nullptr;
};
