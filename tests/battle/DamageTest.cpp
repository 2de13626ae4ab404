/*
 * Checks the arithmetic and the rules of a fight one call at a time: barriers, heals, breaks,
 * deaths, attacks and counters. The tests write their starting numbers into GlobalParam, call
 * BattleFanction or SkillControoler, and read the outcome from GlobalParam. Effects that take
 * time, such as an enemy's blow, need frames to pass before they can be read. Requests for a step
 * stay in nextStep, as nothing in this scene carries them out.
 */
#include "battle/CombatScene.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"
#include "data/ids/Upgrade.h"
#include "state/SaveKeys.h"

namespace {

using GP = GlobalParam;

class Damage : public CombatScene {};

TEST_F(Damage, ThePartysBarrierWearsAsTheLeaderAllows) {
    // With a guard of 50, a hit of 150 wears the barrier by half, which is 75, leaving 25 of 100
    // and the HP untouched. With no guard the barrier takes 100 and the other 50 goes to HP.
    const struct {
        int guard;
        int64_t barrier, hit, barrierAfter, hpLost;
    } cases[] = {
        {0, 100, 150, 0, 50},     // point for point, the rest to HP
        {50, 100, 150, 25, 0},    // worth 200 at half wear
        {100, 100, 150, 100, 0},  // never wears
        {0, 0, 150, 0, 150},      // no barrier
    };
    for (const auto& c : cases) {
        GP::leaderSkillParam[LeaderSkillType::BarrierGuard] = c.guard;
        GP::PlayerVariier = c.barrier;
        GP::PlayerHP = 1000;
        Battle().SetPlayerDamage(c.hit, false);
        EXPECT_EQ(GP::PlayerVariier, c.barrierAfter) << c.guard;
        EXPECT_EQ(GP::PlayerHP, 1000 - c.hpLost) << c.guard;
    }
    // Bombs and poison pass by any barrier; poison never kills.
    GP::leaderSkillParam[LeaderSkillType::BarrierGuard] = 100;
    // At 1 HP the next loss decides: poison has to leave it standing, while a bomb takes it and
    // asks for the defeat.
    GP::PlayerHP = 1;
    Battle().PoizonDamage(true);
    EXPECT_EQ(GP::PlayerHP, 1);
    Battle().DoBomDamage();
    EXPECT_LT(GP::PlayerHP, 1);
    EXPECT_EQ(GP::nextStep, STEP::GAMEOVER);
}

TEST_F(Damage, TheEnemysBarrierTakesItsShareFirst) {
    GP::EnemyVariier = 100;
    GP::EnemyHP = 1000;
    Battle().SetEnemyDamage(150, false);
    EXPECT_EQ(GP::EnemyVariier, 0);
    EXPECT_EQ(GP::EnemyHP, 950);
    // The damage total counts the whole blow, including the 100 that the barrier took.
    EXPECT_EQ(GP::allDamage, 150);
}

TEST_F(Damage, HealsGrowWithTheLeaderAndShrinkUnderTheEnemysCuts) {
    // The leader's bonus comes first, then the sum of both sides' changes: 100 becomes 120 with
    // 20, then 132 with another 10, or 84 with a cut of 30.
    const struct {
        int leader, party, enemy;
        int64_t healed;
    } cases[] = {
        {20, 10, 0, 132}, {20, 0, -30, 84}, {20, 0, 0, 120},
        {29, 0, 0, 129},  // whole percentages come out whole, as 0.29 x 100 in floating point would not
        {0, 57, 0, 157},
    };
    for (const auto& c : cases) {
        GP::leaderSkillParam[LeaderSkillType::HealBoost] = c.leader;
        GP::DoSkillParam[SkillType::HealChange] = {c.party, c.enemy};
        GP::PlayerHP = 1000;
        Battle().DoHeal(true, 100, false);
        EXPECT_EQ(GP::PlayerHP, 1000 + c.healed) << c.leader << " " << c.party;
    }
    GP::leaderSkillParam[LeaderSkillType::HealBoost] = 20;
    // One point short of full, a heal of 120 must stop at the maximum.
    GP::PlayerHP = GP::PlayerMaxHP - 1;
    Battle().DoHeal(true, 100, false);
    EXPECT_EQ(GP::PlayerHP, GP::PlayerMaxHP);
    // Once the run is lost, a heal does nothing.
    GP::nowStep = STEP::GAMEOVER;
    GP::PlayerHP = 5;
    Battle().DoHeal(true, 100, false);
    EXPECT_EQ(GP::PlayerHP, 5);
}

TEST_F(Damage, BarriersNeverExceedMaxHp) {
    GP::PlayerMaxHP = 1000;
    GP::PlayerVariier = 900;
    // 30 is a percentage of max HP: 900 and 300 would make 1200, so the barrier stops at 1000. The
    // enemy starts from nothing and gets the full 300.
    Battle().SetVarrider(true, 30, false, false);
    EXPECT_EQ(GP::PlayerVariier, 1000);
    GP::EnemyMaxHP = 1000;
    Battle().SetVarrider(false, 30, false, false);
    EXPECT_EQ(GP::EnemyVariier, 300);
}

TEST_F(Damage, ABreakStopsTheEnemyOnceAndItsGuardReturns) {
    Prefs::SetInt(Key::MusouPower(Upgrade::BreakUnlock), 1);
    // The bonus applies in both directions and fractions are dropped: 7 becomes 10.5 and adds 10,
    // giving 60; then -10 becomes -15, giving 45.
    GP::leaderSkillParam[LeaderSkillType::BreakPower] = 50;
    GP::nowBreakPt = 50;
    Battle().SetBreakPoint(7);
    EXPECT_EQ(GP::nowBreakPt, 60);
    Battle().SetBreakPoint(-10);
    EXPECT_EQ(GP::nowBreakPt, 45);

    GP::leaderSkillParam[LeaderSkillType::BreakPower] = 0;
    GP::leaderSkillParam[LeaderSkillType::BreakTime] = 25;
    // A break lasts twice the enemy's attack turns, and the leader's 25 adds a quarter in whole
    // turns. An enemy with 4 turns would be stopped for 8 + 2 = 10.
    const int turns = EnemyData::EnemyDatas[GP::enemyID][EnemyCol::AttackTurns] * 2;
    Battle().SetBreakPoint(-100);
    EXPECT_TRUE(GP::enemyBreakFlg);
    EXPECT_EQ(GP::breakEndCount, turns + turns / 4);
    EXPECT_EQ(GP::enemyAttackTurn, turns + turns / 4);
    EXPECT_EQ(GP::EnemyAddDEF, -50);
    EXPECT_TRUE(Marks(GP::kEnemySlot).IsShown(Status::Count + 1));
    // Time stands still while the break is shown and runs at the game's speed again afterwards.
    EXPECT_EQ(Time::Scale(), 0);
    Seconds(2);
    EXPECT_EQ(Time::Scale(), GP::gameSpeed);

    GP::nowBreakPt = 10;
    Battle().SetBreakPoint(-100);
    EXPECT_EQ(GP::nowBreakPt, 10);  // no second break
    Battle().EndBreakParam();
    EXPECT_EQ(GP::EnemyAddDEF, 0);
    EXPECT_EQ(GP::breakEndCount, 0);
    // The end of the break gives back the defence but leaves this flag up, and the flag is what
    // rules out a second break.
    EXPECT_TRUE(GP::enemyBreakFlg);
}

TEST_F(Damage, TheBossFallsToVictoryAndOthersToTheNextRoom) {
    for (const bool boss : {false, true}) {
        // Lowered for each pass, because EnemyDead does nothing while it is up. The second call
        // below relies on just that.
        GP::enemyDeadFlg = false;
        GP::bossFlg = boss;
        Battle().EnemyDead();
        EXPECT_EQ(GP::nextStep, boss ? STEP::GAMECLEAR : STEP::BattleEnd);
        GP::nextStep = STEP::NONE;
        Battle().EnemyDead();
        EXPECT_EQ(GP::nextStep, STEP::NONE);
    }
}

TEST_F(Damage, TheEnemyStrikesAfterItsTurnUnlessParalysed) {
    Battle().CallEnemyAttack();
    // The turn count is full again at once, while the blow lands a moment later, hence the wait
    // before HP is read.
    EXPECT_EQ(GP::enemyAttackTurn, GP::enemyMaxAttackTurn);
    Seconds(0.5f);
    EXPECT_LT(GP::PlayerHP, kPartyHp);

    GP::PlayerHP = kPartyHp;
    GP::jyoutaiijyou[GP::kEnemySlot][Status::Paralysis] = 2;
    // Poison is set as well, to show that a lost turn by itself costs the enemy no HP.
    GP::jyoutaiijyou[GP::kEnemySlot][Status::Poison] = 2;
    Battle().CallEnemyAttack();
    Seconds(0.5f);
    EXPECT_EQ(GP::PlayerHP, kPartyHp);
    EXPECT_EQ(GP::EnemyHP, kEnemyHp);
}

TEST_F(Damage, ADefeatDoesNotOverturnTheKillOfTheSameFrame) {
    GP::PlayerHP = 1;
    // The state just after a kill: the enemy is dead and the end of the room is already requested.
    // CheckDefeat still reports the party as beaten, but the request must stand.
    GP::enemyDeadFlg = true;
    GP::nextStep = STEP::BattleEnd;
    Battle().SetPlayerDamage(100, true);
    EXPECT_TRUE(Battle().CheckDefeat());
    EXPECT_EQ(GP::nextStep, STEP::BattleEnd);
}

TEST_F(Damage, CountersAnswerWithThePowerTheyHadWhenTheBlowCame) {
    // Slot 0 stands ready to counter; its stance ends before the answer lands.
    const int counter = 36;
    ASSERT_EQ(PlayerData::SkillDatas[counter][SkillCol::Type], SkillType::Counter);
    GP::BattleSkillID[0] = counter;
    Skills().DoSkill(0);
    Battle().CallEnemyAttack();
    while (GP::PlayerHP == kPartyHp) Frames();
    // The loop above stops in the frame in which the blow lands, so the stance ends between the
    // blow and its answer. A counter that looked up its power on landing would find none.
    Skills().OffSkillParam(0);
    const int64_t before = GP::EnemyHP;
    Seconds(0.3f);
    EXPECT_LT(GP::EnemyHP, before);
}

}  // namespace
