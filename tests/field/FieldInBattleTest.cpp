// The field in a real run: taps shoot, catches strike the enemy, and the field is saved with the run.
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class FieldInBattle : public GameTest {
protected:
    void SetUp() override {
        Saves::AfterTheTutorial();
        Prefs::SetInt(Key::LoadGameDataFlg, 1);
        Prefs::SetInt(Key::NowRoomID, 0);
        Prefs::SetInt(Key::AreaID, 0);
        Prefs::SetString(Key::SavePlayerHP, "30");
        Prefs::SetString(Key::SavePlayerVarrider, "0");
        game.Start();
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle" && GlobalParam::nowStep == STEP::GAME; }));
    }

    // Where a finger touches the screen to hit this point of the world.
    static Vec2 OnScreen(Vec3 world) { return Screen::ToWindow(Camera::Main()->ToCanvas(world)); }
};

TEST_F(FieldInBattle, EveryTapIsAShotAndCatchesStrikeTheEnemy) {
    const int64_t hp = GlobalParam::EnemyHP;
    const int clock = GlobalParam::charengeDungeonCount;
    constexpr int kTaps = 6;
    for (int tap = 0; tap < kTaps; ++tap) {
        game.Tap(OnScreen({-2.6f, 0.35f, 0.25f * static_cast<float>(tap - 3)}));
        game.Wait(0.35);
    }
    // Every tap was a shot, and so a turn.
    EXPECT_EQ(GlobalParam::charengeDungeonCount, clock - kTaps);
    // Which coin of the start layout goes over the edge first is chance; what the shots push reaches the catcher soon.
    constexpr double kSecondsForACatch = 5;
    EXPECT_TRUE(WaitUntil([hp] { return GlobalParam::EnemyHP < hp; }, kSecondsForACatch));
    // Each room's start stores the field; the count is of the objects that lie there.
    EXPECT_TRUE(Prefs::HasKey(Key::CoinSaveData("Battle")));
    int present = 0;
    for (const char* tag : {"Coin", "TorejyarBox"}) present += static_cast<int>(Scene::FindAllWithTag(tag).size());
    EXPECT_EQ(GlobalParam::instanceCoinNum, present);
}

}  // namespace
