/*
 * Works out what the player pays and earns from the tables, the save and the flags of the run.
 * RowOrLast holds lookups within their tables, and beyond the last row some amounts go on growing
 * by formula. Only amounts are returned: nothing is charged, credited or counted here.
 */
#include "state/rules/EconomyRules.h"

#include <algorithm>
#include <cmath>

#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/ids/Upgrade.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/rules/RunGround.h"

namespace GetState {
namespace {

constexpr float kGoldGrowthPastTable = 1.085f;
constexpr float kLeastGoldShare = 0.2f;
constexpr float kCutPerOldFloor = 0.1f;
constexpr float kCutPerOldRank = 0.2f;
constexpr int kVaultFloorsAhead = 3;
constexpr int kVaultGoldFactor = 6;
constexpr int kBurstGoldFactor = 2;
constexpr int kGemsPerDraw = 100;

// By rarity.
constexpr std::array kItemSellPoints = {5, 10, 15, 25, 10, 25};
constexpr std::array kOrbSellPoints = {5, 10, 15, 25, 50, 100};

// The row of a table, or its last one for whatever lies beyond.
template <class T>
const T& RowOrLast(const List<T>& table, int row) {
    return table[std::clamp(row, 0, table.Rows() - 1)];
}

// The vault pays as ground three floors past the last cleared one, which leaves ReplayCut no
// outgrown floors to count.
int PayingFloor() {
    if (GlobalParam::ferverDungeonFlg) return Saved::LastClearArea() + kVaultFloorsAhead;
    return GlobalParam::charengeDungeonFlg ? RunGround::ChallengeFloor() : RunGround::Floor();
}

int64_t FloorGold(int floor) {
    const auto& floors = GameData::AreaData;
    const int gold = RowOrLast(floors, floor)[AreaCol::Gold];
    if (floors.Has(floor)) return gold;
    // With 100 rows, floor 100 still pays the last row's gold, and floor 102 pays 1.085 squared,
    // about 1.18 times as much.
    return Scale(gold, std::pow(kGoldGrowthPastTable, static_cast<float>(floor - floors.Rows())));
}

// Ground that the player has outgrown pays less.
int64_t ReplayCut(int64_t gold, int floor) {
    const bool arena = GlobalParam::togijyouFlg;
    // In the arena the player's own rank already counts as one step, a cut of 20 percent. In the
    // tower, floor 10 after clearing 14 is four steps, 40 percent. The cut may exceed the gold
    // itself; GetCoinValue sets the lower limit.
    const int steps = arena ? Saved::ArenaRank() - GlobalParam::togijyouRankID + 1 : Saved::LastClearArea() - floor;
    return Scale(SatMul(gold, std::max(steps, 0)), arena ? kCutPerOldRank : kCutPerOldFloor);
}

}  // namespace

int64_t GetCoinValue(int baseValue) {
    const int floor = PayingFloor();
    const int64_t full = FloorGold(floor);
    // Twelve floors back, 1000 gold would be cut by 1200, so the fifth, 200, is paid instead.
    int64_t gold = std::max({full - ReplayCut(full, floor), Scale(full, kLeastGoldShare), int64_t{1}});
    if (GlobalParam::ferverDungeonFlg) gold = SatMul(gold, kVaultGoldFactor);
    // The factors multiply, so a burst in the vault pays 12 times the gold.
    if (GlobalParam::expBurstFlg) gold = SatMul(gold, kBurstGoldFactor);
    return SatMul(gold, baseValue);
}

int GetLevelUpNeedGold(int level) {
    const int price = RowOrLast(PlayerData::LevelUpNeedGoldData, level);
    return ToInt(Discounted(price, Saved::UpgradeEffect(Upgrade::LevelUpDiscount)));
}

int GetUnitUpGreadNeedGold(int unitID) {
    return GetLevelUpNeedGold(Saved::UnitLevel(unitID));
}

// Unlike the unit prices, this one takes no level-up discount.
int GetPlayerDeckLevelUpNeedGold() {
    return RowOrLast(PlayerData::LevelUpNeedGoldData, Saved::DeckLevel());
}

int GetMusouPowerBuyGold() {
    const int purchases = Saved::Count(Key::BuyMusouCount);
    // With 10 rows, the price after 12 purchases is the last row's times 3. The points do not grow
    // along with it.
    const int pastTable = std::max(purchases - GameData::MusouPowerBuyPoint.Rows(), 0);
    return ToInt(SatMul(RowOrLast(GameData::MusouPowerBuyPoint, purchases)[BuyPointCol::Gold], 1 + pastTable));
}

int GetMusouPowerBuyPoint() {
    return RowOrLast(GameData::MusouPowerBuyPoint, Saved::Count(Key::BuyMusouCount))[BuyPointCol::Points];
}

int GetGatyaPoint() {
    return kGemsPerDraw;
}

int GetSellPoint(int rearty, bool orbFlg) {
    // Both tables must have the same length, since the choice between them needs a single array
    // type.
    const auto& points = orbFlg ? kOrbSellPoints : kItemSellPoints;
    return rearty >= 0 && rearty < std::ssize(points) ? points[rearty] : 0;
}

std::array<int, 3> AddbunkaiItem(int kyoukaNum) {
    const auto& yield = RowOrLast(ItemData::ItemBreakDatas, kyoukaNum);
    return {yield[ItemBreakCol::Stones], yield[ItemBreakCol::RareStones], 0};
}

}  // namespace GetState
