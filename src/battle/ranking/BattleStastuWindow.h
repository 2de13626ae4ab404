#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "state/GlobalParam.h"

class RankingPlate;

// Ranks the party by the damage that each unit has dealt in this run. It opens over a result window and closes itself.
class BattleStastuWindow : public Behaviour {
public:
    // Build it after the windows that it is to cover.
    static BattleStastuWindow& Build(GameObject& canvas);

    void OpenWindow();
    void CloseWindow();

private:
    std::array<RankingPlate*, GlobalParam::kPartySize> rankingPlate_{};
};
