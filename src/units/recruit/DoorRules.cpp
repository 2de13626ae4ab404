/*
 * Draws one unit by weight, takes the payment and books the result in the save. BuildList decides
 * who can come, GetUnitIDCheck picks from that list, and GetUnitGatya puts both between the check
 * of the purse and the payment.
 */
#include "units/recruit/DoorRules.h"

#include "data/PlayerData.h"
#include "data/ids/MissionId.h"
#include "data/ids/Upgrade.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/loot/DropCurve.h"
#include "state/rules/Milestones.h"

namespace Door {
namespace {

constexpr int kOutgrownLevel = 9;          // a unit at this level no longer comes through the door
constexpr int kOutgrownLevelLimited = 20;  // or at this one, on a save with the level limit

int OutgrownLevel() {
    return Prefs::GetInt(Key::UnitLevelLimit) != 0 ? kOutgrownLevelLimited : kOutgrownLevel;
}

// Levels are stored from 0 while milestones count the level as shown, hence the second + 1. If a
// milestone came every ten levels, going from a stored 8 to 9 would be level 10 and apply
// milestone 0.
void LevelUp(int unit) {
    const int level = Saved::UnitLevel(unit) + 1;
    Prefs::SetInt(Key::PlayerLevel(unit), level);
    // As levelling up in the unit's window does.
    if (const int next = level + 1; next % Milestones::kLevelsPerMilestone == 0)
        Milestones::Apply(unit, next / Milestones::kLevelsPerMilestone - 1, 1);
}

}  // namespace

std::vector<DropItemDataList> BuildList(int clearedFloor) {
    std::vector<DropItemDataList> list;
    for (const auto& row : PlayerData::UnitGetParDatas) {
        const int unit = row[CurveCol::Id];
        // The bound is inclusive: a unit whose First is 20 can come once floor 20 is cleared, but
        // not at 19.
        if (!PlayerData::UnitDatas.Has(unit) || row[CurveCol::First] > clearedFloor) continue;
        const int weight = DropCurve::FromRow(row).WeightAt(clearedFloor);
        // Only an owned unit can be outgrown; one not yet recruited stays in whatever its level
        // says.
        if (weight < 1 || (Saved::OwnsUnit(unit) && Saved::UnitLevel(unit) >= OutgrownLevel())) continue;
        list.push_back({unit, weight});
    }
    return list;
}

int GetUnitIDCheck(int clearedFloor) {
    const std::vector<DropItemDataList> list = BuildList(clearedFloor);
    if (list.empty()) return kNone;
    return PickByWeight(list, Random::Range(0, TotalWeight(list)));
}

bool CanPay() {
    return Wallet::Stock(Key::ParkGatyaTcikets) > 0 || GlobalParam::haveGem >= kGems;
}

Draw GetUnitGatya() {
    if (!CanPay()) return {};
    // The unit is picked before anything is paid, so an empty list costs the player nothing.
    const int unit = GetUnitIDCheck(Saved::LastClearArea());
    GlobalParam::getUnitID = unit;
    if (unit == kNone) return {Draw::Outcome::NobodyLeft};
    // A ticket goes first, and gems only if there is none. CanPay has already found one of the
    // two, so the result of PayGems is not looked at.
    if (!Wallet::Pay(Key::ParkGatyaTcikets, 1)) Wallet::PayGems(kGems);
    if (Saved::OwnsUnit(unit)) {
        LevelUp(unit);
        return {Draw::Outcome::LevelUp, unit};
    }
    Saved::AddUnit(unit);
    // Only a new unit counts for the mission, since a repeated one has returned above.
    Saved::AddToCount(Key::GiftMissonProgress(MissionId::Recruits));
    return {Draw::Outcome::NewUnit, unit};
}

}  // namespace Door
