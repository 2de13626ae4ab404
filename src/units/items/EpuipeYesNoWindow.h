#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class MaterialWindow;

// Asks before an item is strengthened with a stone, and shows its stats before and after. The first four steps
// take a piece, the next three a stone and the two after a fine stone; an item strengthened nine times or more takes
// no stone. Only Yes spends anything.
class EpuipeYesNoWindow : public Behaviour {
public:
    // ATK, DEF, HP, attack range and attack speed.
    static constexpr int kStatRows = 5;

    static EpuipeYesNoWindow& Build(GameObject& canvas);

    // Refuses, and stays closed, when the item takes no stone or the player has none of the tier.
    void ShowKyoukaWindow(int dataIndex, MaterialWindow& from);
    // The tier that step k takes, or -1.
    static int StoneTier(int kyoukaKaisuu);
    bool ChakeHaveKyoukaItem(int kyoukaKaisuu);
    void YesButton();
    void NoButton();

private:
    friend class EpuipeYesNoWindowLayout;

    void SetParam(int num);

    ui::Text* text = nullptr;
    std::array<ui::Text*, kStatRows> paramText{};
    std::array<int64_t, kStatRows> beforeParam{};
    std::array<int64_t, kStatRows> afterParam{};
    int tmpDataIndex = -1;
    int kyoukaItemID = 0;
    MaterialWindow* from_ = nullptr;
};
