/*
 * Plays the arena, a challenge, the treasury and the demo from entry to end, and checks which ways
 * on are offered and what is saved. EnterFromHome brings the real game to the home screen, lets
 * the test set the mode, and loads the battle. A test then ends the fight by writing
 * GlobalParam::nextStep, which the running game takes up in a later frame. That is why the tests
 * wait for a button or a scene before they read the results.
 */
#include "data/GameData.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

// Runs of the other modes, entered as the dungeon selection enters them: with the mode set and the scene loaded.
class BattleModesTest : public GameTest {
protected:
    // The save has to be prepared before the game starts, and the mode set before the battle scene
    // loads. A failed ASSERT here leaves this helper only; the test that called it goes on.
    void EnterFromHome(const std::function<void()>& chooseMode) {
        Saves::AfterTheTutorial();
        game.Start();
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == SceneName::Home; }));
        chooseMode();
        Scene::Load(SceneName::Battle);
        ASSERT_TRUE(WaitUntil(InGame));
    }

    // The step is a global that outlives a scene, so the scene's name is checked along with it.
    static bool InGame() { return Scene::Name() == SceneName::Battle && GlobalParam::nowStep == STEP::GAME; }

    // As the boss's death asks for it.
    void BeatBoss() {
        // The clear is requested directly, so a fight without its boss would be cleared too; this
        // stops such a test.
        ASSERT_TRUE(GlobalParam::bossFlg);
        GlobalParam::nextStep = STEP::GAMECLEAR;
        // The request is only a value until frames run; the wait lets the game act on it.
        game.Wait(0.2);
    }

    void WaitFor(std::string_view control) {
        ASSERT_TRUE(WaitUntil([&] { return CanPress(control); })) << control;
    }

    static constexpr std::string_view kHome = "GameControoler.BackHomeButton:0";
    static constexpr std::string_view kNextFloor = "GameControoler.BackHomeButton:1";
    static constexpr std::string_view kAgain = "GameControoler.BackHomeButton:2";
};

// Rank 0 has a single enemy, its boss, in each of its three rounds.
TEST_F(BattleModesTest, TheArenaFightsThreeRoundsAndCountsTheRankOnce) {
    EnterFromHome([] {
        GlobalParam::togijyouFlg = true;
        Prefs::SetInt(Key::TogijyouRankID, 0);
        Prefs::SetInt(Key::TogijyouRoundNum, 0);
    });
    const int reward = GameData::TogijyouData[0][ArenaCol::Reward];
    const int before = Saved::UpgradeLevel(reward);
    // Rounds 0 and 1 offer just another round. The third, after the loop, ends the rank and offers
    // just the way home.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(GlobalParam::areaID, GameData::TogijyouData[0].At(ArenaCol::Floor, round));
        EXPECT_TRUE(Shows("Boss Battle"));
        BeatBoss();
        WaitFor(kAgain);
        EXPECT_FALSE(CanPress(kHome));
        EXPECT_EQ(Prefs::GetInt(Key::TogijyouRoundNum), round + 1);
        Press(kAgain);
        // The round number is awaited too, so that the fight just won cannot pass for the new one.
        ASSERT_TRUE(WaitUntil([round] { return InGame() && GlobalParam::togijyouRoundNum == round + 1; }));
    }
    BeatBoss();
    WaitFor(kHome);
    EXPECT_FALSE(CanPress(kAgain));
    EXPECT_FALSE(CanPress(kNextFloor));
    // The round starts over at 0 once the rank is won, and the reward's level has risen by one for
    // the three rounds together.
    EXPECT_EQ(Prefs::GetInt(Key::TogijyouRoundNum), 0);
    EXPECT_EQ(Prefs::GetInt(Key::ClearTogijyouRankID), 0);
    EXPECT_EQ(Saved::UpgradeLevel(reward), before + 1);
}

TEST_F(BattleModesTest, AChallengeCountsItsShotsAndPaysItsStones) {
    int shots = 0;
    // Looks for the first challenge with a shot limit and enters that one; a limit other than 0
    // ends the loop, so the battle is entered at most once.
    for (int id = 0; id < GameData::CharangeDungeonData.Rows() && shots == 0; ++id) {
        shots = GameData::CharangeDungeonData[id][ChallengeCol::ShotLimit];
        if (shots > 0) {
            EnterFromHome([id] {
                GlobalParam::charengeDungeonFlg = true;
                GlobalParam::charengeDungeonPos = 1;
                GlobalParam::areaID = id;
            });
        }
    }
    ASSERT_GT(shots, 0);
    EXPECT_EQ(GlobalParam::charengeDungeonCount, shots);
    EXPECT_TRUE(Shows("Defeat in " + std::to_string(shots) + " counts"));
    // BeatBoss insists on this flag, so it is raised by hand here.
    GlobalParam::bossFlg = true;
    BeatBoss();
    WaitFor(kHome);
    EXPECT_FALSE(CanPress(kAgain));
    EXPECT_FALSE(CanPress(kNextFloor));
    // The only way on is in the middle, not half a row with nothing beside it.
    EXPECT_NEAR(Screen::ToCanvas(*game.Find(kHome)).x, 0, 1);
    EXPECT_EQ(Prefs::GetInt(Key::OrbGatyaPoint), 300);
    // The flag belongs to position 1, which was set on entry, and not to the area id.
    EXPECT_TRUE(Saved::Flag(Key::CharengeDungeonClearFlg(1)));
    EXPECT_FALSE(Saved::Flag(Key::LoadGameDataFlg));
}

TEST_F(BattleModesTest, TheTreasuryOffersAnotherVisitForAnInvitation) {
    EnterFromHome([] {
        GlobalParam::ferverDungeonFlg = true;
        Prefs::SetInt(Key::BunasGatyaTcikets, 1);
        GlobalParam::GiarIDs = {7, 0, 10, kNone};  // as a tower run with gears leaves them
    });
    EXPECT_TRUE(Shows("10 Remaining"));
    // Gears left from a tower run are taken off on entry.
    EXPECT_EQ(GlobalParam::GiarIDs, (std::array{kNone, kNone, kNone, kNone}));
    EXPECT_FALSE(CanPress("GameControoler.CallAutoShot"));
    GlobalParam::nextStep = STEP::GAMEOVER;
    // The one ticket is still there after the first visit, so another is offered. Taking it spends
    // the ticket, and the second visit ends with the way home alone.
    WaitFor(kAgain);
    EXPECT_FALSE(Saved::Flag(Key::LoadGameDataFlg));
    Press(kAgain);
    EXPECT_EQ(Prefs::GetInt(Key::BunasGatyaTcikets), 0);
    ASSERT_TRUE(WaitUntil(InGame));
    GlobalParam::nextStep = STEP::GAMEOVER;
    WaitFor(kHome);
    EXPECT_FALSE(CanPress(kAgain));
}

TEST_F(BattleModesTest, TheDemoEndsWithoutAResultAndKeepsNothing) {
    EnterFromHome([] {
        Saved::SetFlag(Key::DemoFlg);
        // Cleared first, so that finding it set at the end shows that this run set it.
        Saved::SetFlag(Key::DemoEndFlg, false);
    });
    EXPECT_EQ(GlobalParam::areaID, 45);
    EXPECT_FALSE(CanPress("GameControoler.PoseButton"));
    // Gold in hand makes the last check mean something: the saved amount must still be 0.
    GlobalParam::haveGold = 5000;
    GlobalParam::nextStep = STEP::GAMEOVER;
    game.Wait(3);
    EXPECT_FALSE(CanPress(kHome));
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == SceneName::Home; }, 5));
    EXPECT_TRUE(Saved::Flag(Key::DemoEndFlg));
    EXPECT_EQ(Prefs::GetString(Key::HaveGold), "0");
}

}  // namespace
