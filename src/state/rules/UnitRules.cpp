/*
 * Works out how strong a unit is by stacking layers in a fixed order: level and growth, orb
 * percentages, element upgrades, worn items, then the leader's skill. GetUnitParam drives the
 * chain and calls GetOrbAbirty first, because GetATK, GetDEF and GetHP read the row of orbAbirty
 * that it fills. Each layer takes its percentages from the result of the one before, so moving a
 * layer changes the totals. The other functions cover level caps, milestones and the strengthening
 * of items, and share GetUnitLevel with the stats.
 */
#include "state/rules/UnitRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/GameData.h"
#include "data/ItemData.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/Upgrade.h"
#include "platform/core/Log.h"
#include "state/Arithmetic.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/records/Inventory.h"
#include "state/rules/LeaderSkill.h"

namespace GetState {
namespace {

using PlayerData::UnitDatas;

// The upgrades of an element come in this order too.
enum Stat { kAtk, kDef, kHp, kStatCount };
using Stats = std::array<int64_t, kStatCount>;

// Levels count from 0, so a unit with no extras stops at its fifteenth level, where milestone 2
// opens.
constexpr int kFirstLevelCap = 14;
constexpr int kLevelsPerMilestone = 5;
constexpr std::array kLevelCapPerDuplicate = {1, 2, 4};  // by rarity
constexpr float kGrowthGainPerLevel = 0.02f;

// Dark units draw on the milestones of all three elements, so only every third one counts.
constexpr int kDarkLevelsPerStep = 3;
constexpr int kDarkPercentPerStep = 5;

// The base column holds hundredths, so 1000 there gives 10. The growth part is scaled by level a
// second time through gain: at level 50 that factor is about 2, so growth counts double, while at
// level 0 it is 1.
int StatAtLevel(int level, int unitID, UnitCol base, UnitCol growth, int orbEffect) {
    const auto& unit = UnitDatas[unitID];
    const auto grown = static_cast<float>(Percent(unit[growth], level));
    const float gain = static_cast<float>(level) * kGrowthGainPerLevel + 1;
    const int64_t stat = ToInt64(static_cast<float>(unit[base]) / 100 + gain * grown);
    // The stat becomes an integer before the orb's percentage is added.
    return ToInt(AddPercent(stat, GlobalParam::orbAbirty[unitID][orbEffect]));
}

int OpenMilestones(int unitID, int reward) {
    const auto& rewards = PlayerData::UnitAbirtyGloopeDatas[UnitDatas[unitID][UnitCol::AbilityGroup]];
    const int level = GetUnitLevel(unitID);
    int count = 0;
    // Opening levels rise with i, so the loop can stop at the first closed milestone. At level 9
    // it looks at milestones 0 and 1, which open at 4 and 9.
    for (int i = 0; i < PlayerData::kMilestones && SkillOpenLevel(i) <= level; ++i) count += rewards[i] == reward;
    return count;
}

void AddElementUpgrades(Stats& stats, int element) {
    const int64_t allBuffs = Saved::Count(Key::AllBuffCount);
    for (int stat = 0; stat < kStatCount; ++stat) {
        // Stays 0 for a Neutral unit, so allBuffs gives it nothing either.
        int64_t percent = 0;
        if (element >= Element::Dark) {
            const int level = Saved::UpgradeLevel(Upgrade::DarkAtk + stat);
            // The division drops the remainder: a level of 7 makes 2 steps, and with allBuffs at 1
            // the result is (1 + 2) * 5 = 15 percent.
            percent = (allBuffs + level / kDarkLevelsPerStep) * kDarkPercentPerStep;
            if (stat == kAtk) Log::Info("ステータス  {} + {} + {}", level, level / kDarkLevelsPerStep, allBuffs);
        } else if (element != Element::Neutral) {
            // Three upgrades per element, in the order of Stat: element 1 with kDef lands 1 * 3 +
            // 1 = 4 places after FireAtk.
            const int upgrade = Upgrade::FireAtk + element * kStatCount + stat;
            percent =
                (allBuffs + Saved::UpgradeLevel(upgrade)) * GameData::MusouPowerData[upgrade][UpgradeCol::PerLevel];
        }
        stats[stat] = AddPercent(stats[stat], percent);
    }
}

// An item's values are percentages of its wearer's own stats.
void AddItems(Stats& stats, int unitID, int triedItem, int triedSlot) {
    // Percentages of all slots are summed before any is applied, so items do not compound on each
    // other.
    Stats percents{};
    for (int slot = 0; slot < Saved::kEquipSlots; ++slot) {
        const int worn = Saved::WornItem(slot, unitID);
        // An empty slot is skipped before the tried item is looked at, so a trial there changes
        // nothing.
        if (worn == kNone) continue;
        const ItemRecord item = ItemDatas(triedItem != kNone && slot == triedSlot ? triedItem : worn);
        percents[kAtk] += GetEquipeItemKoukaNum(item.ATK, item.kyoukakaisuu);
        percents[kDef] += GetEquipeItemKoukaNum(item.DEF, item.kyoukakaisuu);
        percents[kHp] += GetEquipeItemKoukaNum(item.HP, item.kyoukakaisuu);
    }
    const int bonus = Saved::UpgradeEffect(Upgrade::EquipmentBonus);
    for (int stat = 0; stat < kStatCount; ++stat) {
        // The bonus enlarges the summed percentage and not the stat itself: 20 percent from items
        // with a bonus of 50 becomes 30 percent.
        stats[stat] = SatAdd(stats[stat], ExactPercent(stats[stat], AddPercent(percents[stat], bonus)));
    }
}

void AddLeaderSkill(Stats& stats) {
    auto& values = GlobalParam::leaderSkillParam;
    const int both = values[LeaderSkillType::AtkAndDef];
    for (const auto& [stat, type] : {std::pair{kAtk, LeaderSkillType::Atk}, {kDef, LeaderSkillType::Def}}) {
        if (values[type] <= 0 && both <= 0) continue;
        // Both percentages are taken from the same incoming stat, so they add up: 1000 with 10 and
        // 20 gives 1100 + 200 = 1300, not 1320.
        stats[stat] = SatAdd(AddPercent(stats[stat], values[type]), Percent(stats[stat], both));
    }
    stats[kHp] = AddPercent(stats[kHp], std::max(values[LeaderSkillType::Hp], 0));

    const auto& skill = LeaderSkill::Current();
    if (const int type = skill[LeaderSkillCol::Type]; type == LeaderSkillType::DamageCut) {
        values[type] += skill[LeaderSkillCol::Value];
        Log::Info("リーダースキル {} + {}", type, values[type]);
    }
}

}  // namespace

UnitParam GetUnitParam(int unitID, int chengeItemDataIndex, int equipePos) {
    GetOrbAbirty(unitID);
    const int level = GetUnitLevel(unitID);
    Stats stats = {GetATK(level, unitID), GetDEF(level, unitID), GetHP(level, unitID)};
    AddElementUpgrades(stats, UnitDatas[unitID][UnitCol::Element]);
    if (!GlobalParam::demoBattleFlg) AddItems(stats, unitID, chengeItemDataIndex, equipePos);
    if (LeaderSkill::Favours(unitID)) AddLeaderSkill(stats);
    // HP has a floor of 1 and the others of 0, so a unit has some HP whatever the layers did.
    return {std::max(ToInt(stats[kAtk]), 0), std::max(ToInt(stats[kDef]), 0), std::max(ToInt(stats[kHp]), 1)};
}

void GetOrbAbirty(int unitID) {
    auto& effects = GlobalParam::orbAbirty.at(unitID);
    // Cleared first, or an orb that has been taken off would keep its effect.
    effects.fill(0);
    for (int slot = 0; slot < Saved::kEquipSlots; ++slot) {
        const int worn = Saved::WornOrb(slot, unitID);
        if (worn == kNone) continue;
        const OrbRecord orb = OrbDatas(worn);
        // Orbs with the same effect do not add up; the one in the later slot replaces the earlier.
        effects[ItemData::OrbDatas[orb.ID][OrbCol::Effect]] = orb.value;
    }
}

int GetATK(int level, int unitID) {
    return StatAtLevel(level, unitID, UnitCol::Atk, UnitCol::AtkGrowth, OrbEffect::Atk);
}

int GetDEF(int level, int unitID) {
    return StatAtLevel(level, unitID, UnitCol::Def, UnitCol::DefGrowth, OrbEffect::Def);
}

int GetHP(int level, int unitID) {
    return StatAtLevel(level, unitID, UnitCol::Hp, UnitCol::HpGrowth, OrbEffect::Hp);
}

int GetUnitLevel(int unitID) {
    return GlobalParam::demoBattleFlg ? GlobalParam::maxLevel : Saved::UnitLevel(unitID);
}

int GetUnitMaxLevel(int unitID) {
    // This count is added as levels, with no factor for rarity here. A count of 8 and an upgrade
    // effect of 5 give 14 + 8 + 5 = 27, held to maxLevel.
    const int64_t fromDuplicates = Saved::Count(Key::UnitMaxlevel(unitID));
    const int64_t cap = kFirstLevelCap + fromDuplicates + Saved::UpgradeEffect(Upgrade::LevelCap);
    return std::min(ToInt(cap), GlobalParam::maxLevel);
}

int GetUnitAddMaxLevel(int unitID) {
    const int rarity = UnitDatas[unitID][UnitCol::Rarity];
    // A rarity past the end of the table adds nothing to the cap.
    return rarity < std::ssize(kLevelCapPerDuplicate) ? kLevelCapPerDuplicate[rarity] : 0;
}

int SkillOpenLevel(int i) {
    // Gives 4, 9, 14 and so on: every fifth level when counting from 0.
    return kLevelsPerMilestone * (i + 1) - 1;
}

int GetUnitSkillID(int unitID) {
    // The stronger forms of a skill must follow its first row directly: first row 40 with two such
    // milestones open gives row 42.
    return UnitDatas[unitID][UnitCol::Skill] + OpenMilestones(unitID, Milestone::SkillLevel);
}

int GetUnitLeaderSkillID(int unitID) {
    return UnitDatas[unitID][UnitCol::LeaderSkill] + OpenMilestones(unitID, Milestone::LeaderSkillLevel);
}

int GetEquipeItemKoukaNum(int num, int kyoukaKaisuu) {
    constexpr float kExponentPerStep = 0.01f;
    constexpr int64_t kGainPerStep = 2;
    // Without this, the flat gain below would give the item a stat that it does not have.
    if (num == 0) return 0;
    // The exponent grows with each step, so large values gain more: 100 after 10 steps is 100 to
    // the power 1.1, about 158, plus 20 flat, which makes 178.
    const float grown = std::pow(static_cast<float>(num), 1 + kExponentPerStep * static_cast<float>(kyoukaKaisuu));
    return ToInt(ToInt(grown) + kGainPerStep * kyoukaKaisuu);
}

ItemRecord& GetItemGreadNum(ItemRecord& itemData, int greadUpCount, bool skillFlg) {
    constexpr float kBaseFactor = 1.06f;
    constexpr float kFactorPerStep = 0.002f;
    constexpr float kFlatGain = 1;
    constexpr float kFlatHpGain = 4;
    const float factor = kBaseFactor + kFactorPerStep * static_cast<float>(greadUpCount);
    const auto grow = [factor](int& stat, float flatGain) {
        // With greadUpCount at 10 the factor is 1.08, so an ATK of 130 becomes 1.08 * 130 + 1 =
        // 141.4 before ToInt. A stat of 0 stays 0, so the flat gain cannot create one.
        if (stat > 0) stat = ToInt(factor * static_cast<float>(stat) + flatGain);
    };
    // This mode touches DEF alone and leaves out the flat gain.
    if (skillFlg) {
        grow(itemData.DEF, 0);
    } else {
        grow(itemData.ATK, kFlatGain);
        grow(itemData.DEF, kFlatGain);
        grow(itemData.HP, kFlatHpGain);
    }
    return itemData;
}

}  // namespace GetState
