/*
 * Holds the tavern's rules: which unit a draw gives, what a unit is worth when it is a duplicate,
 * and how the bar turns spent gems into tavern levels or tickets. A gem draw pays first, then
 * picks and saves one unit at a time, and last adds the price to the bar. Select draws cost
 * tickets and share the saving step alone. Progress lives in saved values, so the order of reads
 * and writes matters.
 */
#include "units/recruit/TavernRules.h"

#include <algorithm>
#include <array>

#include "data/GameData.h"
#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/ids/MissionId.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"

using PlayerData::UnitDatas;

namespace Tavern {
namespace {

using Pool = Table<int, RecruitCol>;

constexpr int kRollRange = 10'000;
constexpr int kTopPool = 2;
constexpr int kTopPoolLevel = 3;        // before it, the top tier draws from the first pool
constexpr int kDoubledBelow = 15;       // a unit that has given less than this through duplicates weighs double
constexpr int kNewcomerBonusUpTo = 11;  // the tavern levels whose newcomers weigh more
constexpr std::array kForcedFirstDraws = {1, 18, 32};
constexpr std::array kTicketsForDuplicate = {5, 10, 20};  // by rarity, once the cap is at its highest
constexpr std::array kStarterSelection = {1, 32, 18};

int PoolOfTier(int tier) {
    return tier == kTopPool && Saved::TavernLevel() < kTopPoolLevel ? 0 : tier;
}

// Adds up the tiers' rates until they reach the roll. With rates of, say, 7000, 2500 and 500, a
// roll of 8000 passes 7000 and stops at 9500, which is tier 1. Rates that add up to less than the
// roll fall back to tier 0.
int RollTier() {
    const int roll = Random::Range(0, kRollRange);
    int total = 0;
    for (int tier = 0; tier < ItemData::basePar.Rows(); ++tier) {
        total += ItemData::basePar[tier];
        if (total >= roll) return tier;
    }
    return 0;
}

bool IsEligible(const Row<int, RecruitCol>& row, int tavernLevel) {
    const int level = row[RecruitCol::TavernLevel];
    // Such a unit is never offered as new; it can come up as a duplicate once the player owns it.
    if (level == kRecruitOnlyIfOwned) return Saved::OwnsUnit(row[RecruitCol::Unit]);
    return level != kNone && level <= tavernLevel;
}

// Both bonuses are added to the base weight. A row with weight 10 and newcomer weight 5 counts 25
// when both apply, and 10 when neither does.
int WeightOf(const Row<int, RecruitCol>& row, int tavernLevel) {
    const int unit = row[RecruitCol::Unit];
    int weight = row[RecruitCol::Weight];
    if (Saved::Count(Key::PlayerGetCount(unit)) < kDoubledBelow) weight += row[RecruitCol::Weight];
    const int level = row[RecruitCol::TavernLevel];
    if (level == tavernLevel && level <= kNewcomerBonusUpTo) weight += row[RecruitCol::NewcomerWeight];
    return weight;
}

// Two passes over the same rows: the first sums the weights, the second finds the row where the
// running sum reaches the roll. Both must use the same filter and weights. With no eligible row
// the result is kNone.
int DrawFrom(const Pool& pool) {
    const int tavernLevel = Saved::TavernLevel();
    int total = 0;
    for (const auto& row : pool) {
        if (IsEligible(row, tavernLevel)) total += WeightOf(row, tavernLevel);
    }
    const int roll = Random::Range(0, total);
    int sum = 0;
    for (const auto& row : pool) {
        if (!IsEligible(row, tavernLevel)) continue;
        sum += WeightOf(row, tavernLevel);
        if (sum >= roll) return row[RecruitCol::Unit];
    }
    return kNone;
}

// Can equal the number of rows, which PremiamBar takes as past the last step.
int PremiamLevel() {
    return Saved::InRange(Key::PremiamLevel, 0, GameData::PremiamCketNeedNum.Rows(), 0);
}

// The bar moves on a step, keeping what it held beyond the step's need.
void SpendBarStep(const Bar& bar) {
    // A count of 1200 with a need of 1000 leaves 200 for the next step.
    Saved::SetBigCount(Key::PremiamCount, bar.count - bar.need);
    Prefs::SetInt(Key::PremiamLevel, PremiamLevel() + 1);
}

}  // namespace

float Bar::Fill() const {
    // Checked before the division, since PremiamBar gives a need of 0 after the last step.
    if (IsMax()) return 1;
    return std::clamp(static_cast<float>(static_cast<double>(count) / static_cast<double>(need)), 0.f, 1.f);
}

int GetUnitIDs() {
    const int pool = PoolOfTier(RollTier());
    int unit = DrawFrom(*PlayerData::UnitGatyaPools[pool]);
    // The first pool offers units from the start, so a draw never comes back empty.
    if (unit == kNone) unit = DrawFrom(*PlayerData::UnitGatyaPools[0]);
    // The first three gem draws are fixed and replace the rolled unit. The counter rises after
    // each unit, so a first draw of ten gives 1, 18 and 32 and then seven rolled units.
    const int drawn = Saved::Count(Key::GetGatyaCount);
    return drawn < std::ssize(kForcedFirstDraws) ? kForcedFirstDraws[drawn] : unit;
}

// Saves one unit and reports what it gave. A new unit is added, a duplicate raises the level cap,
// and once the cap is at its highest it gives tickets. An id outside the table changes nothing.
Result GetUnitSave(int unit) {
    Result result{.unit = unit};
    if (!UnitDatas.Has(unit)) return result;
    if (!Saved::OwnsUnit(unit)) {
        Saved::AddUnit(unit);
        Prefs::SetInt(Key::UnitEquipeStatsu(unit), kNone);
        // Duplicates do not reach this line, so the mission counts different units and not draws.
        Saved::AddToCount(Key::GiftMissonProgress(MissionId::Recruits));
        return result;
    }
    if (GetState::GetUnitMaxLevel(unit) < GlobalParam::maxLevel) {
        result.gift = Result::Gift::LevelCap;
        result.amount = GetState::GetUnitAddMaxLevel(unit);
        Saved::AddToCount(Key::UnitMaxlevel(unit), result.amount);
    } else {
        // The clamp keeps the index inside the ticket table, so a rarity above 2 still gives 20.
        const int rarity = std::clamp(UnitDatas[unit][UnitCol::Rarity], 0, int(kTicketsForDuplicate.size()) - 1);
        result.gift = Result::Gift::Tickets;
        result.amount = kTicketsForDuplicate[rarity];
        Wallet::Add(Key::ParkGatyaTcikets, result.amount);
    }
    return result;
}

std::vector<Result> SetGetUnitID(int count) {
    const int64_t price = int64_t{count} * kGemsPerUnit;
    // The whole price is taken before the first unit is drawn, so a failed payment leaves no unit
    // saved and returns an empty list.
    if (count <= 0 || !Wallet::PayGems(price)) return {};
    std::vector<Result> results;
    for (int k = 0; k < count; ++k) {
        const Result& result = results.emplace_back(GetUnitSave(GetUnitIDs()));
        // Adds the amount given, not 1. This total is what WeightOf compares with kDoubledBelow.
        Saved::AddToCount(Key::PlayerGetCount(result.unit), result.amount);
        Saved::AddToCount(Key::GetGatyaCount);
    }
    Saved::SetBigCount(Key::PremiamCount, Saved::BigCount(Key::PremiamCount) + price);
    return results;
}

int SelectedUnit(int slot) {
    // Without a usable saved choice the slot falls back to its starter unit. The slot must be
    // valid, as at() throws otherwise.
    return Saved::Index(Key::PremiamUnit(slot), PlayerData::kUnitCount, kStarterSelection.at(slot));
}

std::vector<Result> DoPremiamGatya() {
    if (!Wallet::Pay(Key::ParkGatyaTcikets, kTicketsPerSelectDraw)) return {};
    // Goes straight to GetUnitSave, so a select draw moves neither the bar nor the counter of
    // fixed first draws.
    return {GetUnitSave(SelectedUnit(Random::Range(0, kSelectSlots)))};
}

Bar PremiamBar() {
    const int level = PremiamLevel();
    const int64_t need = level < GameData::PremiamCketNeedNum.Rows() ? GameData::PremiamCketNeedNum[level] : 0;
    return {Saved::BigCount(Key::PremiamCount), need};
}

// Spends one full step on a tavern level. GetPremiamCiket spends from the same bar, so a step goes
// either to a level or to tickets, whichever is called first. Each call takes one step, even if
// the bar holds enough for more.
bool CheckSakabaLevelUp() {
    const Bar bar = PremiamBar();
    if (bar.IsMax() || !bar.IsFull()) return false;
    Saved::AddToCount(Key::SakabaLevel);
    SpendBarStep(bar);
    return true;
}

std::vector<int> UnitsUnlockedAt(int tavernLevel) {
    std::vector<int> units;
    for (const Pool* pool : PlayerData::UnitGatyaPools) {
        for (const auto& row : *pool) {
            // An exact match, so units of earlier levels are left out; they come in the order of
            // the pools.
            if (row[RecruitCol::TavernLevel] == tavernLevel) units.push_back(row[RecruitCol::Unit]);
        }
    }
    return units;
}

bool GetPremiamCiket() {
    const Bar bar = PremiamBar();
    // Repeats the check itself, so a claim on a bar that is not full gives no tickets and changes
    // nothing.
    if (bar.IsMax() || !bar.IsFull()) return false;
    Wallet::Add(Key::ParkGatyaTcikets, kBarClaimTickets);
    SpendBarStep(bar);
    return true;
}

}  // namespace Tavern
