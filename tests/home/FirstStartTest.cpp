/*
 * Plays the game from an empty save to the first real floor in a single test, with nothing
 * prepared in the save. The steps build on each other: story, home, demo battle, home again,
 * floor. ASSERT is used at the scene changes because later presses make no sense in the wrong
 * scene.
 */
#include <gtest/gtest.h>

#include "state/Saved.h"
#include "support/GameTest.h"

namespace {

class FirstStartTest : public GameTest {
protected:
    // Reads every talk of the guide to its end.
    void ListenToTheGuide() {
        // Stops as soon as neither button can be pressed, which also makes it harmless when no
        // talk is open. The limit of 40 keeps a talk that never ends from hanging the test.
        for (int page = 0; page < 40; ++page) {
            if (!game.Press("TyutorealControoler.NextButton") && !game.Press("TyutorealControoler.OKButton")) return;
            game.Wait(0.3);
        }
    }
};

TEST_F(FirstStartTest, FromAnEmptySaveThroughTheStoryAndTheDemoToTheFirstFloor) {
    game.Start();
    ASSERT_TRUE(WaitUntil([&] { return CanPress("OpningControoler.SkipButton"); }, 2));
    Press("OpningControoler.SkipButton");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Home"; }, 5));
    game.Wait(0.5);
    ListenToTheGuide();

    Press("HomeControoler.OpenDungeonSelectWindow");
    Press("DungeonPlate.GameStartButton:0");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 3));
    EXPECT_TRUE(GlobalParam::demoBattleFlg);

    // The demo plays itself out under the player's taps.
    for (int turn = 0; turn < 600 && Scene::Name() == "Battle"; ++turn) {
        ListenToTheGuide();
        game.Tap({270, 560});
        game.Wait(0.4);
    }
    ASSERT_EQ(Scene::Name(), "Home");
    game.Wait(0.5);
    ListenToTheGuide();
    EXPECT_TRUE(Saved::Flag(Key::DemoEndFlg));
    EXPECT_FALSE(Saved::Flag(Key::DemoFlg));

    Press("HomeControoler.OpenDungeonSelectWindow");
    EXPECT_TRUE(Shows("Floor 1"));
    // The same plate started the demo before. With the demo finished it now leads to area 0 as an
    // ordinary run.
    Press("DungeonPlate.GameStartButton:0");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 3));
    EXPECT_FALSE(GlobalParam::demoBattleFlg);
    EXPECT_EQ(GlobalParam::areaID, 0);
}

}  // namespace
