/*
 * Builds items and orbs from weighted rolls. An item gets its id first, then its level and rarity,
 * and its stats last, because GetKoukaNum grows each stat from the level and rarity already
 * chosen. An orb goes the same way: id, rarity, the value for that rarity, then a little luck on
 * top. Where the player is decides the floor, and the floor decides both the candidates for an
 * item and its level. Arguments that name something existing replace the roll, except for an orb's
 * rarity.
 */
#include "state/loot/DataGenerate.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "data/ItemData.h"
#include "data/ids/OrbEffect.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"
#include "state/loot/DropCurve.h"
#include "state/loot/GetDoropItem.h"
#include "state/rules/RunGround.h"

namespace DataGenerate {
namespace {

// {outcome, weight}
using Odds = DropItemDataList;
// The weights add up to 100, so a level drops by one in 15% of rolls and stays in 61%.
constexpr Odds kLevelShift[] = {{-1, 15}, {0, 61}, {1, 16}, {2, 6}, {3, 2}};
constexpr Odds kBoxRarity[] = {{0, 600}, {1, 226}, {2, 104}, {3, 56}, {4, 14}};
// No gold chest rolls a rarity below 2; half of them give exactly 2.
constexpr Odds kGoldChestRarity[] = {{2, 500}, {3, 250}, {4, 250}};
constexpr int kGoldChest = 1;
// By chest level.
constexpr int kOrbChests = 4;
// Each row adds up to 1000. Rows shorter than kOrbGrades are padded with entries of weight 0,
// which PickByWeight passes over because they never raise the running sum.
constexpr Odds kOrbRarity[kOrbChests][kOrbGrades] = {
    {{0, 600}, {1, 250}, {2, 100}, {3, 50}},
    {{0, 400}, {1, 300}, {2, 150}, {3, 100}, {4, 50}},
    {{3, 600}, {4, 300}, {5, 100}},
    {{4, 750}, {5, 250}},
};

constexpr int kHomeFloorsBehind = 2;
constexpr int kVaultFloorsAhead = 2;
constexpr int kFloorsPerItemLevel = 3;
constexpr int kRoundsPerItemLevel = 2;
constexpr float kRarityExponent = 1.45f;
constexpr float kRarityShare = 0.125f;
constexpr float kLeastStatLuck = 0.9f;
constexpr float kMostStatLuck = 1.1f;
constexpr int kOrbWeightTotal = 10000;
constexpr float kOrbSpread = 0.15f;
constexpr int kVariedLifeStealRarity = 4;

int Roll(std::span<const Odds> odds) {
    return PickByWeight(odds, Random::Range(0, TotalWeight(odds)));
}

// The floor whose loot is found here.
int LootFloor() {
    // The order of the tests matters: a vault wins over the other places. With area 10 cleared, a
    // vault gives floor 12 and Home floor 8; with area 1 cleared, Home stops at 0. The arena never
    // gives loot beyond what is cleared.
    const int cleared = Saved::LastClearArea();
    if (GlobalParam::ferverDungeonFlg) return cleared + kVaultFloorsAhead;
    if (Scene::Name() == "Home") return std::max(cleared - kHomeFloorsBehind, 0);
    if (GlobalParam::togijyouFlg) return std::min(RunGround::ArenaRank()[ArenaCol::Floor], cleared);
    return GlobalParam::charengeDungeonFlg ? cleared : RunGround::Floor();
}

int RollLevel() {
    // Integer division: floor 10 gives base level 3, which the shift turns into 2 to 6.
    if (!GlobalParam::togijyouFlg) return GetItemLevel(LootFloor() / kFloorsPerItemLevel);
    // The round's bonus comes after the shift and its clamp at 0, so it is never rolled away:
    // round 3 adds 1, round 4 adds 2.
    return GetItemLevel(RunGround::ArenaRank()[ArenaCol::ItemLevel]) + RunGround::ArenaRound() / kRoundsPerItemLevel;
}

// Walks the running sum of the weights. A sum equal to the roll already counts, unlike in
// PickByWeight; if the weights end before the roll is reached, row 0 is taken.
int OrbReachedBy(int roll) {
    int sum = 0;
    for (int id = 0; id < ItemData::OrbDatas.Rows(); ++id) {
        sum += ItemData::OrbDatas[id][OrbCol::Weight];
        if (sum >= roll) return id;
    }
    return 0;
}

// Effects that count in small whole numbers vary little or not at all.
int OrbLuck(const OrbRecord& orb) {
    switch (orb.kind) {
        case OrbEffect::ChargeCut:
        case OrbEffect::CostCut:
        case OrbEffect::DamageCut: return 0;
        case OrbEffect::LifeSteal: return orb.rearty < kVariedLifeStealRarity ? 0 : Random::Range(-1, 2);
        // Up to 15% either way: a value of 100 moves by at most 15. The kind, rarity and value
        // must be set before this is called.
        default: return ToInt(Scale(orb.value, Random::Range(-kOrbSpread, kOrbSpread)));
    }
}

}  // namespace

ItemRecord ItemDataGenerate(int torejyarBoxRearty, int itemID, int holdRearty, int holdLevel) {
    ItemRecord item;
    item.ID =
        ItemData::ItemDatas.Has(itemID) ? itemID : GetDoropItem::DropItemCheck(LootFloor(), torejyarBoxRearty > 0);
    // Level 0 is a valid request; only negative levels are rolled.
    item.Level = holdLevel >= 0 ? holdLevel : RollLevel();

    const auto& row = ItemData::ItemDatas[item.ID];
    item.rearty = GetRearty(torejyarBoxRearty);
    // Special items have the highest rarity whatever the box rolled, but a valid holdRearty still
    // overrides that, so this order must stay.
    if (row[ItemCol::Special] == 1) item.rearty = ItemRecord::kMaxRarity;
    if (holdRearty >= 0 && holdRearty <= ItemRecord::kMaxRarity) item.rearty = holdRearty;

    const auto rollStat = [&](ItemCol base, ItemCol growth) {
        // A base of 0 or less is kept as it is. GetKoukaNum would add growth and rarity to it and
        // give the item a stat it should not have.
        return row[base] > 0 ? GetKoukaNum(row[base], row[growth], item.Level, item.rearty) : row[base];
    };
    item.ATK = rollStat(ItemCol::Atk, ItemCol::AtkGrowth);
    item.DEF = rollStat(ItemCol::Def, ItemCol::DefGrowth);
    item.HP = rollStat(ItemCol::Hp, ItemCol::HpGrowth);
    return item;
}

OrbRecord OrbDataGenerate(int torejyarBoxRearty, int orbID, int /*rearty*/) {
    const int roll = Random::Range(0, kOrbWeightTotal);
    OrbRecord orb;
    orb.ID = ItemData::OrbDatas.Has(orbID) ? orbID : OrbReachedBy(roll);
    const auto& row = ItemData::OrbDatas[orb.ID];
    orb.kind = row[OrbCol::Effect];
    orb.rearty = GetOrbRearty(torejyarBoxRearty);
    // The base value depends on the rarity, so the rarity has to be rolled first.
    orb.value = row.At(OrbCol::Value, orb.rearty);
    orb.value += OrbLuck(orb);
    return orb;
}

int GetItemLevel(int baseLevel) {
    // Base level 0 with a shift of -1 stays at 0.
    return std::max(baseLevel + Roll(kLevelShift), 0);
}

int GetRearty(int torejyarLevel) {
    return torejyarLevel == kGoldChest ? Roll(kGoldChestRarity) : Roll(kBoxRarity);
}

// Example: grown 100 at rarity 2 gives a factor of about 2.73 and a bonus of 34; luck then brings
// 134 to between about 121 and 147, and the rarity adds 2. At rarity 0 both the bonus and the
// addition vanish.
int GetKoukaNum(int baseNum, int upParam, int level, int rearty) {
    const int64_t grown = baseNum + ExactPercent(upParam, level);
    const float rarityFactor = std::pow(static_cast<float>(rearty), kRarityExponent);
    const int64_t bonus = ToInt64(static_cast<float>(grown) * rarityFactor * kRarityShare);
    return ToInt(rearty + Scale(grown + bonus, Random::Range(kLeastStatLuck, kMostStatLuck)));
}

int GetOrbRearty(int torejyarLevel) {
    // A level outside the table uses the row of ordinary boxes.
    return Roll(kOrbRarity[torejyarLevel > 0 && torejyarLevel < kOrbChests ? torejyarLevel : 0]);
}

}  // namespace DataGenerate
