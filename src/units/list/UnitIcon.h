#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "theme/Forward.h"

class UnitListWindow;

// One unit in the unit list: its picture in its rarity's frame, its element and level, what it wears, and the marks
// that say what a tap will do in the list's mode.
class UnitIcon : public Component {
public:
    static constexpr float kWidth = 252;
    static constexpr float kHeight = 400;

    // Furnishes an empty cell of the list.
    static UnitIcon& Build(GameObject& cell, UnitListWindow& window);

    // Shows entry dataIndex of GetState::haveUnitDataList for the list mode.
    void ShowItemIcon(int type, int dataIndex);

    void SetCheckMark(bool isCheck);
    void ButtonEnebleChange(bool enable);
    // The unit's cost less what its accessory takes off.
    int GetUnitCost() const;
    // Whether the unit's next level is affordable, by the table price.
    bool CheckLevelUp() const;
    static bool CheckPremiamUnit(int unitID);

    int dataIndex = 0;
    int unitID = -1;

private:
    void ShowEquipment();
    void ShowSheet(int uiText);

    UnitListWindow* window_ = nullptr;
    ui::Button* button_ = nullptr;
    theme::Tile* tile_ = nullptr;
    ui::Text* levelText_ = nullptr;
    GameObject* levelPlate_ = nullptr;
    GameObject* dimSheet_ = nullptr;
    GameObject* checkMark_ = nullptr;
    GameObject* leaderMark_ = nullptr;
    GameObject* equipeMark_ = nullptr;
    GameObject* levelUpMark_ = nullptr;
    ui::Text* sheetText_ = nullptr;
    std::array<theme::Tile*, 2> itemIcon_{};
    std::array<theme::Tile*, 3> orbIcon_{};
};
