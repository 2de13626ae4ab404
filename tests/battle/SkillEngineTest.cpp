/*
 * Follows a skill from charging to its end in a staged fight: shots lower its count, a count of 0
 * makes it ready, and using it sets a longer count. A use may first show a cut-in, which stops
 * game time and holds back what comes after until it closes. Tests with SkillEffCutFlg set check
 * the result straight after StartSkill; the others let the cut-in's seconds pass first. The linked
 * tests add a second unit that waits for its leader.
 */
#include "battle/CombatScene.h"
#include "battle/cutin/DoskillWindow.h"
#include "data/ids/Status.h"
#include "state/SaveKeys.h"

namespace {

using GP = GlobalParam;

class SkillEngine : public CombatScene {
protected:
    static int Charge(int slot) { return PlayerData::SkillDatas[GP::BattleSkillID[slot]][SkillCol::Charge]; }
    static int Growth(int slot) { return PlayerData::SkillDatas[GP::BattleSkillID[slot]][SkillCol::ChargeGrowth]; }
    // Returned by reference, so a test can set a count as well as read it.
    int& Count(int slot) { return Skills().skillChageCount[slot]; }
    bool Ready(int slot) { return Skills().skillEnableFlg[slot]; }
};

// The growth adds up over the uses: with a charge of 20 and a growth of 5 the counts would be 25,
// 30 and 35. The uses follow one another without waiting for the count to reach 0.
TEST_F(SkillEngine, EachUseMakesTheNextChargeLonger) {
    Prefs::SetInt(Key::SkillEffCutFlg, 1);
    EXPECT_EQ(Count(0), Charge(0));
    for (int use = 1; use <= 3; ++use) {
        ASSERT_TRUE(Skills().StartSkill(0));
        EXPECT_EQ(Count(0), Charge(0) + use * Growth(0)) << use;
    }
}

// Seal stops both charging and use, whereas paralysis stops only the use: slot 2 goes on counting
// down but cannot start.
TEST_F(SkillEngine, ShotsChargeAllButTheSealedAndThoseWhoseSkillRuns) {
    GP::jyoutaiijyou[1][Status::Seal] = 3;
    GP::jyoutaiijyou[2][Status::Paralysis] = 3;
    Prefs::SetInt(Key::SkillEffCutFlg, 1);
    GP::BattleSkillID[3] = 15;  // a raise of ATK that lasts ten shots
    Skills().StartSkill(3);
    // A copy, taken after slot 3 has used its skill, since that use has already changed its count.
    const auto before = Skills().skillChageCount;
    Skills().SkillChageCountMainus();
    EXPECT_EQ(Count(0), before[0] - 1);
    EXPECT_EQ(Count(1), before[1]);
    EXPECT_EQ(Count(2), before[2] - 1);
    EXPECT_EQ(Count(3), before[3]);
    EXPECT_FALSE(Skills().StartSkill(2));
    EXPECT_FALSE(Skills().StartSkill(1));
}

TEST_F(SkillEngine, AReadySkillShowsOkAndACutInHoldsTheGameUntilItEnds) {
    Count(0) = 1;
    Skills().SkillChageCountMainus();
    ASSERT_TRUE(Ready(0));
    Panel(0).SkillButton();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Skills().doskillWindow[0]->IsShowing());
    EXPECT_FALSE(Ready(0));
    // The cut-in runs to its end although the time scale is 0, so its length does not depend on
    // game time. Afterwards the scale returns to the chosen game speed, which need not be 1.
    Seconds(DoskillWindow::kSeconds + 0.1f);
    EXPECT_EQ(Time::Scale(), GP::gameSpeed);
    EXPECT_FALSE(Skills().doskillWindow[0]->IsShowing());
    // A skill with a duration of 0 does its work at once and leaves nothing running.
    EXPECT_TRUE(Skills().HasActiveSkill(0) || PlayerData::SkillDatas[GP::BattleSkillID[0]][SkillCol::Duration] == 0);
}

// Each half leaves one obstacle: first a pending step, then, with none pending, a current step
// other than the fight.
TEST_F(SkillEngine, NoSkillStartsWhileAStepIsPendingOrOutsideTheFight) {
    GP::nextStep = STEP::BattleEnd;
    EXPECT_FALSE(Skills().StartSkill(0));
    GP::nextStep = STEP::NONE;
    GP::nowStep = STEP::BattleStanby;
    EXPECT_FALSE(Skills().StartSkill(0));
}

TEST_F(SkillEngine, TheEnemyUsesItsReadySkillWithACutInUnlessSealed) {
    constexpr int kWildHowl = 138;  // raises the enemy's ATK by 40 %
    SetUpEnemy(kWildHowl);
    GP::enemySkillChageNum = 0;
    GP::jyoutaiijyou[GP::kEnemySlot][Status::Seal] = 2;
    Battle().CheckSkill();
    EXPECT_FALSE(Skills().doskillWindow[1]->IsShowing());

    GP::jyoutaiijyou[GP::kEnemySlot][Status::Seal] = 0;
    Random::Script({50});
    Battle().CheckSkill();
    EXPECT_TRUE(Skills().doskillWindow[1]->IsShowing());
    EXPECT_EQ(Time::Scale(), 0);
    Seconds(DoskillWindow::kSeconds + 0.1f);
    const auto& skill = PlayerData::SkillDatas[kWildHowl];
    EXPECT_EQ(GP::EnemyAddATK, skill[SkillCol::Value]);
    // As for the party, the first use already includes one growth.
    EXPECT_EQ(GP::enemySkillChageNum, skill[SkillCol::Charge] + skill[SkillCol::ChargeGrowth]);
    EXPECT_TRUE(Marks(GP::kEnemySlot).IsShown(Status::Count));
}

// Ending a skill normally takes its raise back. Once the step is GAMECLEAR, OffSkillParam removes
// only the mark for its time.
TEST_F(SkillEngine, AfterTheVictoryASkillsEndLeavesItsEffect) {
    Prefs::SetInt(Key::SkillEffCutFlg, 1);
    GP::BattleSkillID[0] = 15;  // a raise of ATK
    Skills().StartSkill(0);
    const int64_t raised = GP::PlayerTotalAddATK[0];
    ASSERT_GT(raised, 0);
    GP::nowStep = STEP::GAMECLEAR;
    Skills().OffSkillParam(0);
    EXPECT_EQ(GP::PlayerTotalAddATK[0], raised);
    EXPECT_FALSE(Marks(0).ShowsSkillTime());
}

class LinkedSkills : public SkillEngine {
protected:
    // The link is stored by unit, and LinkUnitPos later answers with the leader's slot. It is
    // written before the scene starts so that the panels find it. With autoSkillFlg on, a ready
    // skill starts without a tap.
    void BeforeStart() override {
        // The second unit follows the first.
        Prefs::SetInt(Key::SkillLink(kParty[1]), kParty[0]);
        GP::autoSkillFlg = true;
    }
};

TEST_F(LinkedSkills, AFollowerUsesItsSkillAfterItsLeadersCutIn) {
    ASSERT_EQ(Panel(1).LinkUnitPos(), 0);
    Count(0) = 1;
    Count(1) = 1;
    Skills().SkillChageCountMainus();
    EXPECT_TRUE(Skills().doskillWindow[0]->IsShowing());
    EXPECT_TRUE(Ready(1));
    Seconds(DoskillWindow::kSeconds + 0.5f);
    EXPECT_FALSE(Ready(1));
    // Window 0 serves the whole party and window 1 the enemy, so this is now the follower's own
    // cut-in.
    EXPECT_TRUE(Skills().doskillWindow[0]->IsShowing());
}

// The leader's count is left alone, so no cut-in comes for the follower to wait on. Even with
// automatic skills on it stays ready until its button is pressed.
TEST_F(LinkedSkills, AFollowerDoesNotStartByItselfButCanBeTapped) {
    Count(1) = 1;
    Skills().SkillCheker(1);
    Seconds(1.5f);
    EXPECT_TRUE(Ready(1));
    Panel(1).SkillButton();
    EXPECT_FALSE(Ready(1));
}

}  // namespace
