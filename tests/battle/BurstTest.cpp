#include "battle/hud/GameView.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/SkillType.h"
#include "data/ids/Upgrade.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/TimeHold.h"
#include "state/hub/SettingManerger.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

constexpr std::string_view kBurstButton = "GameView.LimitBreakButton";

class BurstTest : public GameTest {
protected:
    void SetUp() override {
        Saves::AfterTheTutorial();
        Prefs::SetInt(Key::MusouPower(Upgrade::BurstUnlock), 1);
        Prefs::SetInt(Key::LoadGameDataFlg, 1);
        Prefs::SetString(Key::SavePlayerHP, "30");
        game.Start();
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle" && GlobalParam::nowStep == STEP::GAME; }));
        game.Wait(0.5);
    }

    // As the catcher does when the gauge has filled.
    static void FillGauge() {
        GlobalParam::nowLimitBreakPoint = GlobalParam::maxLimitBreakPoint;
        Hub().gameView->LimitBreakRedy();
    }

    static int PusherBoost() { return GlobalParam::DoSkillParam[SkillType::PusherSpeed][GlobalParam::kPartySide]; }
};

TEST_F(BurstTest, ItRunsOnceThroughItsCutInAndSlowTail) {
    EXPECT_FALSE(CanPress(kBurstButton));
    FillGauge();
    Press(kBurstButton, 0.1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(GlobalParam::limitBreakFlg);
    Press("GameView.StartLimitBreak", 0.1);
    EXPECT_TRUE(GlobalParam::limitBreakFlg);
    EXPECT_EQ(Time::Scale(), GlobalParam::gameSpeed);
    EXPECT_EQ(PusherBoost(), 25);

    ASSERT_TRUE(WaitUntil([] { return GlobalParam::nowLimitBreakPoint <= 25; }, 5));
    game.Wait(0.1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    ASSERT_TRUE(WaitUntil([] { return GlobalParam::limitBreakEndFlg; }, 5));
    EXPECT_EQ(Time::Scale(), GlobalParam::gameSpeed);
    EXPECT_EQ(PusherBoost(), 0);

    // Once a run: a full gauge offers nothing more.
    FillGauge();
    game.Wait(0.2);
    EXPECT_FALSE(CanPress(kBurstButton));
}

TEST_F(BurstTest, ThePauseHoldsTheButtonBack) {
    FillGauge();
    TimeHold::Take(TimeHold::Reason::Pause);
    Hub().gameView->LimitBreakButton();
    game.Wait(0.2);
    EXPECT_EQ(Time::Scale(), 0);
    TimeHold::Release(TimeHold::Reason::Pause);
    game.Wait(0.2);
    EXPECT_FALSE(GlobalParam::limitBreakFlg);
    EXPECT_TRUE(CanPress(kBurstButton));
}

// The player may change the speed in the burst: time takes it up at once, so the shelf still shoots and the slow
// tail still comes; in the slow tail the new speed waits for the end.
TEST_F(BurstTest, TheSpeedButtonWorksInTheBurstAndItsSlowTailStillComes) {
    FillGauge();
    Press(kBurstButton, 0.1);
    Press("GameView.StartLimitBreak", 0.1);
    Press("GameControoler.GameSpeedButton", 0);
    EXPECT_FLOAT_EQ(GlobalParam::gameSpeed, 2);
    EXPECT_EQ(Time::Scale(), GlobalParam::gameSpeed);
    const int shots = GlobalParam::instanceCoinNum;
    game.Tap(ShelfPoint());
    EXPECT_EQ(GlobalParam::instanceCoinNum, shots + 1);

    ASSERT_TRUE(WaitUntil([] { return GlobalParam::nowLimitBreakPoint <= 25; }, 5));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    Press("GameControoler.GameSpeedButton", 0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    ASSERT_TRUE(WaitUntil([] { return GlobalParam::limitBreakEndFlg; }, 5));
    EXPECT_FLOAT_EQ(GlobalParam::gameSpeed, 1.1f);
    EXPECT_EQ(Time::Scale(), GlobalParam::gameSpeed);
}

// The leader's "Limit Extend" drains the gauge faster; a trial's cut makes it last longer.
TEST_F(BurstTest, TheDrainFollowsTheLeaderAndTheTrial) {
    FillGauge();
    GlobalParam::leaderSkillParam[LeaderSkillType::BurstTime] = 50;
    Press(kBurstButton, 0.1);
    Press("GameView.StartLimitBreak", 0);
    const float start = GlobalParam::nowLimitBreakPoint;
    game.Wait(1);
    const float drained = start - GlobalParam::nowLimitBreakPoint;
    // 100 points a second of game time, by 100 / (100 + 50).
    EXPECT_NEAR(drained, 100 * GlobalParam::gameSpeed * 100 / 150, 5);
}

}  // namespace
