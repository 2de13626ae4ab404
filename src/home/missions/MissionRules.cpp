/*
 * Works out from the saved counters and the mission table which gift missions can be claimed, and
 * pays them. The number of claims made so far picks the next target, so raising it in Claim is
 * what moves a mission on to its next step.
 */
#include "home/missions/MissionRules.h"

#include "data/GameData.h"
#include "data/ids/MissionId.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "theme/Marks.h"

namespace MissionRules {
namespace {

constexpr int kTicketsForAnArenaClaim = 100;

}  // namespace

int Claims(int mission) {
    return Saved::Count(Key::GiftMissonClear(mission));
}

int64_t Progress(int mission) {
    if (mission != MissionId::Floors) return Saved::Count(Key::GiftMissonProgress(mission));
    // The counter holds the highest floor's index.
    const std::string key = Key::GiftMissonProgress(mission);
    // Index 0 already counts as one floor, so a missing key must be told apart from a saved 0: no
    // key gives 0, a saved 4 gives 5.
    return Prefs::HasKey(key) ? Saved::Count(key) + 1 : 0;
}

int64_t GetNeedBattlePower(int clearNum) {
    return GameData::BattlePowerTargets.Has(clearNum) ? GameData::BattlePowerTargets[clearNum] : 0;
}

int64_t Target(int mission, int clearNum) {
    if (mission == MissionId::BattlePower) return GetNeedBattlePower(clearNum);
    // With a step of 10, the targets after 0, 1 and 2 claims are 10, 20 and 30. Widening the step
    // first makes the product 64-bit.
    return int64_t{GameData::GiftMissionDatas[mission][MissionCol::Step]} * (clearNum + 1);
}

bool IsComplete(int mission) {
    return Claims(mission) >= GameData::GiftMissionDatas[mission][MissionCol::Times];
}

bool CanClaim(int mission) {
    return !IsComplete(mission) && Progress(mission) >= Target(mission, Claims(mission));
}

int ReadyCount() {
    int ready = 0;
    for (int mission = 0; mission < GameData::GiftMissionDatas.Rows(); ++mission) {
        if (!CanClaim(mission)) continue;
        ++ready;
        if (mission != MissionId::BattlePower) Log::Info("クリア {}", mission);
    }
    return ready;
}

// Pays without asking CanClaim, so that check belongs to the caller.
int Claim(int mission) {
    const int reward = GameData::GiftMissionDatas[mission][MissionCol::Reward];
    Saved::AddToCount(Key::GiftMissonClear(mission));
    if (mission == MissionId::ArenaRanks) {
        Wallet::Add(Key::ParkGatyaTcikets, kTicketsForAnArenaClaim);
        return theme::Goods::ScoutTicket;
    }
    Wallet::AddGems(reward);
    return theme::Goods::Gem;
}

}  // namespace MissionRules
