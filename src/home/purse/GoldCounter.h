#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// The home screen's header: gold and gems that roll to what the player has, and the party's battle power.
class GoldCounter : public Behaviour {
public:
    static GoldCounter& Build();

    // Shows the battle power of the party as it was last computed, and keeps the mission's record of it.
    void SetBattlePower();
    // Computes the party again, and announces the difference.
    void ShowBattlePowe();

    // Shows what was gained in popup 0 or 1: a theme::Goods, or kFirstMaterial plus a material kind.
    static constexpr int kFirstMaterial = 100;
    void ShowGetItemInfo(int num, int itemID, int haveNum);

    // How far a figure rolls in one frame, towards an amount that is `difference` away.
    static int64_t RollStep(int64_t difference, int64_t largestStep);

    void OnStart() override;
    void OnUpdate() override;

private:
    struct Popup {
        ui::Text* amount;
        ui::Image* icon;
        GameObject* object;
    };

    void ShowAmounts();
    void RefreshBattlePower();
    void Announce(const std::string& text);
    void Hide();

    ui::Text* goldText = nullptr;
    ui::Text* GemText = nullptr;
    ui::Text* battlePowerText = nullptr;
    std::array<Popup, 2> getItemInfo{};
    GameObject* canvas = nullptr;
    Handle<GameObject> tmpInstanceObj;

    int64_t tmpGold = 0;
    int64_t tmpGem = 0;
    int64_t tmpBattlePower = 0;
};
