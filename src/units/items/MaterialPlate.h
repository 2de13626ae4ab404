#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "theme/Forward.h"

class MaterialWindow;
class OrbWindow;
struct ItemRecord;
struct MaterialDataList;
struct OrbRecord;

// One cell of the item list and of the accessory list, and the fixed cell above an equip list that shows what the
// slot holds. It draws an item or an accessory, and its buttons equip, remove, dismantle, protect and strengthen.
class MaterialPlate : public Component {
public:
    static constexpr float kHeight = 262;

    // Furnishes an empty cell; exactly one of the two windows is given.
    static MaterialPlate& Build(GameObject& cell, MaterialWindow* materialWindow, OrbWindow* orbWindow);

    // Draws entry materialIndex of the window's list.
    void InstancePlate(int materialIndex, int listIndex, int unitID, bool orbFlg);
    // Draws what slot equipPos of the unit holds, as the fixed cell.
    void InstanceEquipPlate(int unitID, bool orbFlg);
    // Draws a find of the running battle, to be looked at only; one dismantled on pick-up says so.
    void InstanceFindPlate(const MaterialDataList& find);

    void Button();
    void ProtectionButton();
    void KyoukaButton();
    void StoneButton();

    // One accessory of each kind per unit; replacing one with its like in the same slot is allowed.
    bool CheckOrbEquipe(int koukaID) const;

    // The window's slot and mode, set by the list.
    int equipPos = 0;
    int windowType = 0;

    // The stats that the fixed cell shows, which the list's cells compare against.
    std::array<int, 3> equipeParam{};
    bool shown() const { return shown_; }

    static std::string ItemLine(const ItemRecord& item);

private:
    void DrawItemLook(const ItemRecord& item, bool curve, bool compare);
    void DrawOrbLook(const OrbRecord& orb);
    void DrawItem();
    void ShowOrbPlate();
    void FinishItem(int rarity, bool protectedItem);
    void SetParamText(int num, int kaoukaNum, bool compare);
    void ShowSellPoint(int rearty);
    void ShowProtection();
    bool CheckPotection() const;
    void ShowMainButton(int uiText, bool enabled);
    void SetOperations();

    MaterialWindow* materialWindow = nullptr;
    OrbWindow* orbWindow = nullptr;
    int materialIndex = 0;
    int listIndex = 0;
    int kyoukakaisuu = 0;
    int unitID = -1;
    int tmoDataIndex = -1;
    int itemID = -1;
    int rearty = 0;
    int orbKind = 0;
    bool orbFlg = false;
    bool fixed_ = false;
    bool shown_ = false;

    theme::Tile* tile_ = nullptr;
    ui::Image* itemKindMark = nullptr;
    theme::Stars* starObj = nullptr;
    GameObject* middle_ = nullptr;
    ui::Text* nameText_ = nullptr;
    GameObject* statBlock_ = nullptr;
    std::array<ui::Text*, 3> statText_{};
    ui::Text* abilityText_ = nullptr;
    ui::Text* descriptionText_ = nullptr;
    theme::Button* mainButton_ = nullptr;
    theme::Button* kyoukaButton_ = nullptr;
    theme::Button* stoneButton_ = nullptr;
    theme::Button* protectButton_ = nullptr;
    GameObject* priceBlock_ = nullptr;
    ui::Image* priceIcon_ = nullptr;
    ui::Text* goldTextObj = nullptr;
    GameObject* equipeMark = nullptr;
    ui::Text* equipeMarkText_ = nullptr;
};
