#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "state/GlobalParam.h"
#include "state/records/RankingDataList.h"

class RankingPlate;

// Ranks the party by the damage that each unit has dealt in this run. It opens over a result window and closes itself.
class BattleStastuWindow : public Behaviour {
public:
    // Build it after the windows that it is to cover. `closed` is told when it has closed.
    static BattleStastuWindow& Build(GameObject& canvas, std::function<void()> closed = {});

    // Ranks the damage as it stands at each opening.
    void OpenWindow();
    void CloseWindow();

    // One entry for each unit of the party, in slot order, best first once sorted.
    static std::vector<RankingDataList> BuildRanking();

private:
    std::array<RankingPlate*, GlobalParam::kPartySize> rankingPlate_{};
    std::function<void()> closed_;
};
