/*
 * Turns an attack value into the damage of one blow, for either side. Both directions weigh attack
 * against defence in AfterDefence and then apply percentages one after another, each to the result
 * of the step before, so moving a step changes the outcome. Buffs, orbs, leader skill and combo
 * are read from GlobalParam, which must be filled beforehand; nothing here writes to it.
 */
#include "state/rules/DamageRules.h"

#include <algorithm>

#include "data/ids/LeaderSkillType.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"
#include "state/Arithmetic.h"
#include "state/rules/LeaderSkill.h"

namespace GetState {
namespace {

// Each step replaces the bonus of the steps below it.
struct ComboStep {
    int from;
    int extraPercent;
};
// GetConboBairitu takes the first row that the combo reaches, so the rows must stay in descending
// order.
constexpr ComboStep kComboSteps[] = {{101, 60}, {91, 50}, {81, 45}, {71, 40}, {61, 35},
                                     {51, 30},  {41, 25}, {31, 20}, {26, 15}};
constexpr int kPeakComboBonus = 200;
constexpr int kComboBonusPastPeak = 150;
constexpr int kShortestCombo = 2;

constexpr double kFrozenFactor = 1.5;
constexpr int kMaxChargeStacks = 30;
constexpr float kAttackPerChargeStack = 0.04f;
constexpr float kEnemyDamageFactor = 0.7f;
constexpr float kLeastShareOfPartyHp = 0.035f;

int PartySkill(int type) {
    return GlobalParam::DoSkillParam[type][GlobalParam::kPartySide];
}

int EnemySkill(int type) {
    return GlobalParam::DoSkillParam[type][GlobalParam::kEnemySide];
}

// The check lets ZokuseBairitu be asked without a unit, where kNone would otherwise index the
// table.
int Orb(int unit, int effect) {
    return unit == kNone ? 0 : GlobalParam::orbAbirty[unit][effect];
}

// Relies on fire, water and wind being numbered in one unbroken run.
bool IsInCycle(int element) {
    return element >= Element::Fire && element <= Element::Wind;
}

bool Beats(int element, int other) {
    return (element == Element::Water && other == Element::Fire) ||
           (element == Element::Fire && other == Element::Wind) ||
           (element == Element::Wind && other == Element::Water);
}

// Light follows dark among the attributes, though no unit has it.
bool BeatsAll(int element) {
    return element == Element::Dark || element == Element::Dark + 1 || element == kSpecialAttribute;
}

// Gives a * a / (a + 2d): attack 100 against defence 50 leaves 10000 / 200 = 50, and without
// defence the attack passes whole. An attack of at least 1 keeps the divisor above zero, and
// doubles keep the square from overflowing.
int64_t AfterDefence(int64_t attack, int64_t defence) {
    const auto a = static_cast<double>(std::max<int64_t>(attack, 1));
    const auto d = static_cast<double>(std::max<int64_t>(defence, 0));
    return ToInt64(a * a / (a + 2 * d));
}

// The party's HP is measured against the enemy's maximum, so the bonus is for facing a bigger foe.
int64_t LowHpBonus(int64_t atk, int unit) {
    const int percent = GlobalParam::leaderSkillParam[LeaderSkillType::LowHpAtk];
    if (percent <= 0 || !LeaderSkill::Favours(unit) || GlobalParam::EnemyMaxHP <= 0) return 0;
    // With 500 HP against a maximum of 1000, 40 percent and an attack of 200, the bonus is 0.5 *
    // 0.4 * 200 = 40. A party with more HP than that maximum gets a negative share, which the max
    // below turns into 0.
    const double missing =
        1 - static_cast<double>(GlobalParam::PlayerHP) / static_cast<double>(GlobalParam::EnemyMaxHP);
    return std::max<int64_t>(ToInt64(missing * percent / 100 * static_cast<double>(atk)), 0);
}

// Returns only what is added to the damage. A combo of 11 gives a share of 0.1, an orb of 50
// percent lifts it to 0.15, and at strength 120 a damage of 1000 gains about 180.
int64_t ComboBonus(int64_t damage, int unit) {
    if (GlobalParam::comboCount < kShortestCombo) return 0;
    int strength = 100 + LeaderSkill::ValueAtCombo(LeaderSkillType::ComboBonus);
    if (const int boost = PartySkill(SkillType::ComboBonus); boost > 0) {
        const auto& ownSkill = PlayerData::SkillDatas[PlayerData::UnitDatas[unit][UnitCol::Skill]];
        if (GlobalParam::comboCount >= ownSkill[SkillCol::Value2]) strength += boost;
    }
    const float share = static_cast<float>(GetConboBairitu()) / 100;
    const float withOrb = share + share * static_cast<float>(Orb(unit, OrbEffect::ComboBonus)) / 100;
    return ToInt64(withOrb * static_cast<float>(damage) * static_cast<float>(strength) / 100);
}

// Under the element shield a fire, water or wind hit lands only if it beats the enemy's element;
// hits from outside that cycle pass.
bool EnemyIgnores(int element, int enemyElement) {
    if (EnemySkill(SkillType::Invulnerable) > 0) return true;
    return EnemySkill(SkillType::ElementShield) > 0 && IsInCycle(element) && !Beats(element, enemyElement);
}

// The leader's bonus builds on the raised damage: 1000 becomes 1500, and 20 percent more makes
// 1800.
int64_t OnFrozenEnemy(int64_t damage) {
    const int64_t shattered = Scale(damage, kFrozenFactor);
    const int bonus = std::max(GlobalParam::leaderSkillParam[LeaderSkillType::FrozenDamage], 0);
    return SatAdd(shattered, ExactPercent(shattered, bonus));
}

// The buff is divided by the number of units before it counts as a percentage. With a defence of
// 1000, a total buff of 50 and 5 units, 100 is added and each unit stands for 1100 / 5 = 220.
int64_t DefencePerUnit() {
    const int units = GlobalParam::playerNum;
    if (units == 0) return 0;
    const auto buffed = static_cast<float>(SatMul(GlobalParam::PlayerTotalAddDEF, GlobalParam::PlayerDEF));
    return SatAdd(GlobalParam::PlayerDEF, ToInt64(buffed / (static_cast<float>(units) * 100))) / units;
}

}  // namespace

// In the fever dungeon a hit does 1 whatever the stats, so the enemy's HP there is a count of
// hits. Elsewhere 0 means an empty slot or an enemy that ignores the hit; any other hit does at
// least 1.
int64_t GetPlayerDamage(int64_t atk, int partyID, int64_t def, int zokusei, int aiteZokusei) {
    if (GlobalParam::ferverDungeonFlg) return 1;
    const int unit = GlobalParam::PartyUnitID.at(partyID);
    if (unit == kNone || EnemyIgnores(zokusei, aiteZokusei)) return 0;

    // The low-HP bonus is taken from the unbuffed attack, so the two bonuses add up instead of
    // multiplying.
    const int64_t attack = SatAdd(AddPercent(atk, GlobalParam::PlayerTotalAddATK[partyID]), LowHpBonus(atk, unit));
    int64_t damage = AfterDefence(attack, AddPercent(def, GlobalParam::EnemyAddDEF));
    damage = AddPercent(damage, Orb(unit, OrbEffect::Damage));
    damage = SatAdd(damage, Scale(damage, ZokuseBairitu(zokusei, aiteZokusei, unit)));
    damage = SatSub(damage, Scale(damage, static_cast<float>(GlobalParam::enemyDamageCutNum) / 100));
    damage = std::max<int64_t>(SatAdd(damage, ComboBonus(damage, unit)), 1);
    return GlobalParam::jyoutaiijyou[GlobalParam::kEnemySlot][Status::Freeze] > 0 ? OnFrozenEnemy(damage) : damage;
}

int64_t GetEnemyDamage(int64_t enemyATK) {
    if (PartySkill(SkillType::Invulnerable) > 0) return 0;

    // The cap holds the charge at 30 * 4 = 120 percent extra attack.
    const int stacks = std::min(GlobalParam::enemyChageNum, kMaxChargeStacks);
    const int64_t charged = SatAdd(enemyATK, Scale(SatMul(stacks, enemyATK), kAttackPerChargeStack));
    int64_t damage = AfterDefence(AddPercent(charged, GlobalParam::EnemyAddATK), DefencePerUnit());
    // These two cuts are summed before they apply, while the combo guard below works on what is
    // left: 1000 cut by 20 + 10 percent is 700, and a guard of 10 makes it 630.
    damage =
        AddPercent(damage, -(GlobalParam::damageCutNum + GlobalParam::leaderSkillParam[LeaderSkillType::DamageCut]));
    damage = AddPercent(damage, -LeaderSkill::ValueAtCombo(LeaderSkillType::ComboGuard));
    // However strong the defence, an attack costs at least 3.5 percent of the party's maximum HP,
    // 350 of 10000.
    return std::max(
        {Scale(damage, kEnemyDamageFactor), Scale(GlobalParam::PlayerMaxHP, kLeastShareOfPartyHp), int64_t{1}});
}

// Advantage is tested first, so a skill or attribute that grants it also overrides a disadvantage.
// Orbs shift the share: 0.5 with an orb of 10 becomes 0.6, and -0.25 becomes -0.15.
float ZokuseBairitu(int zokusei, int aiteZokusei, int unitID) {
    if (PartySkill(SkillType::AlwaysAdvantage) != 0 || BeatsAll(zokusei) || Beats(zokusei, aiteZokusei)) {
        return kAdvantage + static_cast<float>(Orb(unitID, OrbEffect::Advantage)) / 100;
    }
    if (Beats(aiteZokusei, zokusei) && GlobalParam::leaderSkillParam[LeaderSkillType::NoDisadvantage] <= 0) {
        return kDisadvantage + static_cast<float>(Orb(unitID, OrbEffect::Disadvantage)) / 100;
    }
    return 0;
}

// A combo of 30 reaches the row from 26 and gives 30 + 15 = 45; one of 25 reaches none and gives
// 24. The sum peaks at 200 with a combo of 140, and from 141 on the bonus is 150.
int GetConboBairitu() {
    const int combo = std::min(GlobalParam::comboCount, kPeakComboBonus);
    for (const auto& [from, extraPercent] : kComboSteps) {
        if (combo < from) continue;
        const int bonus = combo + extraPercent;
        return bonus > kPeakComboBonus ? kComboBonusPastPeak : bonus;
    }
    return combo - 1;
}

}  // namespace GetState
