#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

// The first floor of the tower from the dungeon selection to the next floor, shot by shot on the real shelf.
class FloorByTapsTest : public GameTest {
protected:
    // False when the party has not got there within so many shots.
    bool ShootUntil(const std::function<bool()>& reached, int shots) {
        for (int shot = 0; shot < shots && !reached(); ++shot) {
            game.Tap(ShelfPoint());
            game.Wait(0.4);
        }
        return reached();
    }
};

TEST_F(FloorByTapsTest, AFloorIsWonByShotsAndLeadsToTheNext) {
    Saves::AfterTheTutorial();
    // Left behind by a run that was closed on its result screen.
    Saved::SetFlag(Key::DoRezarection);
    game.Start();
    ASSERT_TRUE(WaitUntil([this] { return CanPress("HomeControoler.OpenDungeonSelectWindow"); }));
    Press("HomeControoler.OpenDungeonSelectWindow", 1);
    Press("DungeonPlate.GameStartButton:0", 4);
    ASSERT_EQ(Scene::Name(), SceneName::Battle);
    ASSERT_TRUE(WaitUntil([] { return GlobalParam::nowStep == STEP::GAME; }));
    EXPECT_FALSE(Saved::Flag(Key::DoRezarection));

    ASSERT_TRUE(ShootUntil([] { return GlobalParam::nowRoomID == 1; }, 150));
    ASSERT_TRUE(WaitUntil([] { return GlobalParam::nowStep == STEP::GAME; }));
    EXPECT_TRUE(Saved::Flag(Key::LoadGameDataFlg));
    EXPECT_EQ(Prefs::GetInt(Key::NowRoomID), 1);
    ASSERT_TRUE(ShootUntil([] { return GlobalParam::nowStep == STEP::GAMECLEAR; }, 400));

    ASSERT_TRUE(WaitUntil([this] { return CanPress("GameControoler.BackHomeButton:1"); }, 10));
    EXPECT_EQ(Prefs::GetInt(Key::LastClearArea), 0);
    EXPECT_GT(Saved::BigCount(Key::HaveGold), 0);
    Press("GameControoler.BackHomeButton:1");
    EXPECT_TRUE(WaitUntil([] { return GlobalParam::areaID == 1 && GlobalParam::nowStep == STEP::GAME; }));
    EXPECT_EQ(GlobalParam::nowRoomID, 0);
}

}  // namespace
