/*
 * Pins down the damage of both sides with exact numbers. The rules take few arguments and read the
 * rest from GlobalParam, so a case sets those fields and then calls GetPlayerDamage or
 * GetEnemyDamage. Within a test the fields add up: a later expectation includes the modifiers set
 * before it, so moving or removing a line changes the numbers below it. The figures fit attack x
 * attack / (attack + 2 x defence), followed by the modifiers, with fractions dropped.
 */
#include "StarterSave.h"
#include "data/ids/Element.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"

namespace {

using namespace GetState;
using G = GlobalParam;

class DamageRules : public StarterSave {
protected:
    // Leader-skill rows, for their conditions.
    static constexpr int kFromCombo20 = 6;
    // Used where a leader skill has to be in force without a combo.
    static constexpr int kForEveryElement = 42;

    // The base SetUp goes first, so that GetPlayerParam works on the state it leaves.
    void SetUp() override {
        StarterSave::SetUp();
        GetPlayerParam();
    }

    // Without modifiers this is 1000 x 1000 / (1000 + 2 x 500) = 500. The 0 is the party slot,
    // whose unit is kKatia, so her orbs count.
    static int64_t Hit(int enemyElement = Element::Neutral) {
        return GetPlayerDamage(1000, 0, 500, Element::Fire, enemyElement);
    }
};

// The pairs sit on both sides of the steps: combo 50 gives 75 and 51 gives 81. At 140 the bonus
// peaks at 200, then drops to 150 and stays there even for the largest int.
TEST_F(DamageRules, ComboBonusClimbsInStepsAndFallsBackPastItsPeak) {
    const std::pair<int, int> cases[] = {{1, 0},     {25, 24},   {26, 41},   {31, 51},        {50, 75},
                                         {51, 81},   {70, 105},  {71, 111},  {90, 135},       {100, 150},
                                         {101, 161}, {140, 200}, {141, 150}, {INT32_MAX, 150}};
    for (const auto& [combo, bonus] : cases) {
        G::comboCount = combo;
        EXPECT_EQ(GetConboBairitu(), bonus) << combo;
    }
}

// Elements 0, 1 and 2 form a ring: 0 beats 2, 1 beats 0 and 2 beats 1, for +0.5, and the reverse
// costs 0.25. Unit -1 stands for no unit, so no orb is added.
TEST_F(DamageRules, Attributes) {
    const struct {
        int hit, target;
        float share;
    } cases[] = {{0, 2, 0.5f}, {1, 0, 0.5f}, {2, 1, 0.5f}, {2, 0, -0.25f}, {0, 1, -0.25f}, {0, 0, 0},
                 {0, 4, 0},    {3, 0, 0},    {-1, 2, 0},   {4, 4, 0.5f},   {5, 1, 0.5f},   {400, 3, 0.5f}};
    for (const auto& [hit, target, share] : cases)
        EXPECT_EQ(ZokuseBairitu(hit, target, -1), share) << hit << " " << target;

    G::orbAbirty[kKatia][OrbEffect::Advantage] = 25;
    G::orbAbirty[kKatia][OrbEffect::Disadvantage] = 50;
    // Orb percentages are added to the share: 0.5 + 0.25 = 0.75, and below it -0.25 + 0.5 = 0.25.
    EXPECT_EQ(ZokuseBairitu(0, 2, kKatia), 0.75f);
    EXPECT_EQ(ZokuseBairitu(0, 1, kKatia), 0.25f);
    G::leaderSkillParam[LeaderSkillType::NoDisadvantage] = 1;
    // NoDisadvantage makes the share 0 and drops the orb's part with it. AlwaysAdvantage then
    // overrides both and brings the advantage orb back.
    EXPECT_EQ(ZokuseBairitu(0, 1, kKatia), 0);
    G::DoSkillParam[SkillType::AlwaysAdvantage][G::kPartySide] = 1;
    EXPECT_EQ(ZokuseBairitu(0, 1, kKatia), 0.75f);
}

// A hit does at least 1, negative defence counts as 0, and the largest attack must come through
// without overflow.
TEST_F(DamageRules, AttackAgainstDefence) {
    const struct {
        int64_t atk, def, damage;
    } cases[] = {{100, 50, 50}, {100, 0, 100}, {100, -30, 100}, {0, 0, 1}, {1, 1000, 1}, {INT64_MAX, 0, INT64_MAX}};
    for (const auto& [atk, def, damage] : cases)
        EXPECT_EQ(GetPlayerDamage(atk, 0, def, 0, 0), damage) << atk << " " << def;
}

TEST_F(DamageRules, ModifiersOfAHitApplyInTurn) {
    G::PlayerTotalAddATK[0] = 100;
    // Attack doubles to 2000: 4,000,000 / 3000 = 1333. With defence halved to 250 it becomes
    // 4,000,000 / 2500 = 1600.
    EXPECT_EQ(Hit(), 1333);
    G::EnemyAddDEF = -50;
    EXPECT_EQ(Hit(), 1600);
    G::orbAbirty[kKatia][OrbEffect::Damage] = 25;
    // Orb and element multiply: 1600 x 1.25 x 1.5 = 3000. Against a neutral enemy with half the
    // damage cut, 1600 x 1.25 x 0.5 = 1000.
    EXPECT_EQ(Hit(Element::Wind), 3000);
    G::enemyDamageCutNum = 50;
    EXPECT_EQ(Hit(), 1000);

    G::leaderSkillId = kFromCombo20;
    G::leaderSkillParam[LeaderSkillType::ComboBonus] = 100;
    G::comboCount = 11;
    // Combo 11 gives 10% and is too low for the leader skill. At 50 the 75% is doubled to 150%,
    // and the orb doubles it again to 300%, hence 4000.
    EXPECT_EQ(Hit(), 1100);
    G::comboCount = 50;
    EXPECT_EQ(Hit(), 2500);
    G::orbAbirty[kKatia][OrbEffect::ComboBonus] = 100;
    EXPECT_EQ(Hit(), 4000);

    G::jyoutaiijyou[G::kEnemySlot][Status::Freeze] = 1;
    G::leaderSkillParam[LeaderSkillType::FrozenDamage] = 10;
    // The frozen enemy takes 1.5 times the damage and the leader skill adds a tenth: 4000 x 1.5 x
    // 1.1.
    EXPECT_EQ(Hit(), 6600);
}

TEST_F(DamageRules, TheLowHpBonusNeverWeakensAHit) {
    G::leaderSkillId = kForEveryElement;
    G::leaderSkillParam[LeaderSkillType::LowHpAtk] = 200;
    G::EnemyMaxHP = 100;
    G::PlayerHP = 50;
    // Half of the 200 applies here, which doubles the attack to 2000. In the second case the hit
    // stays at the plain 500.
    EXPECT_EQ(Hit(), 1333);
    G::PlayerHP = 5000;
    EXPECT_EQ(Hit(), 500);
}

// The element shield stops hits of the enemy's own element alone. Invulnerability stops a hit even
// on a frozen enemy, but with ferverDungeonFlg set a hit still does 1.
TEST_F(DamageRules, ShieldsStopHitsExceptInTheVault) {
    G::DoSkillParam[SkillType::ElementShield][G::kEnemySide] = 1;
    EXPECT_EQ(Hit(Element::Fire), 0);
    EXPECT_EQ(Hit(Element::Wind), 750);
    EXPECT_EQ(GetPlayerDamage(1000, 0, 500, Element::Neutral, Element::Fire), 500);

    G::DoSkillParam[SkillType::Invulnerable][G::kEnemySide] = 1;
    G::jyoutaiijyou[G::kEnemySlot][Status::Freeze] = 1;
    EXPECT_EQ(Hit(Element::Wind), 0);
    G::ferverDungeonFlg = true;
    EXPECT_EQ(Hit(), 1);
}

TEST_F(DamageRules, EnemyAttacks) {
    G::PlayerDEF = 0;
    EXPECT_EQ(GetEnemyDamage(1000), 700);
    G::enemyChageNum = 45;  // 30 count
    // Charge counts up to 30: 700 x (1 + 30 x 0.04) = 1540.
    EXPECT_EQ(GetEnemyDamage(1000), 1540);
    G::enemyChageNum = 0;

    G::PlayerDEF = 1500;  // of three units
    EXPECT_EQ(GetEnemyDamage(1000), 350);
    G::PlayerTotalAddDEF = 300;  // shared out twice: 1000 a unit
    G::EnemyAddATK = 100;
    EXPECT_EQ(GetEnemyDamage(1000), 700);
    G::damageCutNum = 30;
    G::leaderSkillParam[LeaderSkillType::DamageCut] = 20;
    G::leaderSkillParam[LeaderSkillType::ComboGuard] = 20;
    G::leaderSkillId = kFromCombo20;
    // The two cuts add up to 50%, so 700 becomes 350; one after the other they would leave 392.
    // ComboGuard waits for combo 20 and then multiplies separately: 350 x 0.8 = 280.
    EXPECT_EQ(GetEnemyDamage(1000), 350);
    G::comboCount = 20;
    EXPECT_EQ(GetEnemyDamage(1000), 280);

    G::PlayerMaxHP = 100'000;
    // Damage has a lower bound that follows the party's max HP, so 3500 replaces the 280.
    // Invulnerability still brings it to 0.
    EXPECT_EQ(GetEnemyDamage(1000), 3500);
    G::DoSkillParam[SkillType::Invulnerable][G::kPartySide] = 1;
    EXPECT_EQ(GetEnemyDamage(1000), 0);
}

}  // namespace
