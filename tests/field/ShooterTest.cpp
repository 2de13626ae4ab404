// Taps on the shelf, the coins that they shoot, and the turn that each shot is.
#include <set>

#include "FieldScene.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/SkillType.h"
#include "field/building/Pusher.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"

namespace {

constexpr int kTwoCoins = 1, kThreeCoins = 2;
constexpr int kQuickBattle = 10;  // a challenge of 70 shots
constexpr int kHiddenKunai = 64;  // every fifth shot fires two more coins

class Shooter : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        Field().pusher->paused = true;
    }

    // The new objects of a shot, by their places across the shelf.
    std::vector<float> Shoot(float z = 0) {
        std::set<GameObject*> before;
        for (GameObject* coin : Scene::FindAllWithTag("Coin")) before.insert(coin);
        Field().coinShoter->ShotCoin(-3, 0.3f, z);
        std::vector<float> across;
        for (GameObject* coin : Scene::FindAllWithTag("Coin")) {
            if (!before.contains(coin)) across.push_back(coin->Get<RigidBody>()->Position().z);
        }
        return across;
    }

    // Where a finger touches the screen to hit this point of the world.
    static Vec2 OnScreen(Vec3 world) { return Screen::ToWindow(Camera::Main()->ToCanvas(world)); }
};

TEST_F(Shooter, MultiShotSkillsFireTwoOrThreeCoins) {
    EXPECT_EQ(Shoot().size(), 1u);
    GlobalParam::DoSkillParam[SkillType::MultiShot][GlobalParam::kPartySide] = kTwoCoins;
    auto pair = Shoot();
    std::ranges::sort(pair);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NEAR(pair[1] - pair[0], 0.35f, 1e-4f);
    GlobalParam::DoSkillParam[SkillType::MultiShot][GlobalParam::kPartySide] = kThreeCoins;
    EXPECT_EQ(Shoot().size(), 3u);
}

TEST_F(Shooter, TheLeadersMultiShotFiresThreeEveryFifthShot) {
    GlobalParam::leaderSkillId = kHiddenKunai;
    for (int round = 0; round < 2; ++round) {
        for (int shot = 1; shot <= 4; ++shot) EXPECT_EQ(Shoot().size(), 1u) << shot;
        EXPECT_EQ(Shoot().size(), 3u);
    }
}

TEST_F(Shooter, TheShotThatEndsAChallengesClockLosesTheRun) {
    GlobalParam::charengeDungeonFlg = true;
    GlobalParam::areaID = kQuickBattle;
    GlobalParam::charengeDungeonCount = 1;
    GlobalParam::leaderSkillParam[LeaderSkillType::Resurrect] = 50;
    Shoot();
    EXPECT_EQ(GlobalParam::charengeDungeonCount, 0);
    EXPECT_EQ(GlobalParam::nextStep, STEP::GAMEOVER);
    EXPECT_EQ(GlobalParam::leaderSkillParam[LeaderSkillType::Resurrect], 0);
}

TEST_F(Shooter, ALimitBreakHoldsTheEnemyAndTheClock) {
    GlobalParam::limitBreakFlg = true;
    GlobalParam::enemyAttackTurn = 4;
    const int clock = GlobalParam::charengeDungeonCount;
    Shoot();
    EXPECT_EQ(GlobalParam::enemyAttackTurn, 4);
    EXPECT_EQ(GlobalParam::charengeDungeonCount, clock);
}

TEST_F(Shooter, ATapShootsOnlyWhileTheGameRunsAtItsSpeed) {
    const Vec2 tap = OnScreen({-2.6f, 0.3f, 0.4f});
    const int before = GlobalParam::instanceCoinNum;
    Time::SetScale(0);
    game.Tap(tap);
    EXPECT_EQ(GlobalParam::instanceCoinNum, before);
    Time::SetScale(GlobalParam::gameSpeed);
    game.Tap(tap);
    EXPECT_EQ(GlobalParam::instanceCoinNum, before + 1);
    // Beside the shelf there is nothing to shoot from.
    game.Tap(OnScreen({-2.6f, 0.3f, 2.4f}));
    EXPECT_EQ(GlobalParam::instanceCoinNum, before + 1);
}

TEST_F(Shooter, EveryPartOfTheShelfInViewShoots) {
    // From the front edge back to the wall behind the bar, whichever way the bar stands.
    for (const float x : {-2.1f, -1.2f, -0.4f, 0.3f, 0.95f}) {
        const int before = GlobalParam::instanceCoinNum;
        game.Tap(OnScreen({x, 0.35f, 0.5f}));
        EXPECT_EQ(GlobalParam::instanceCoinNum, before + 1) << "a tap at x " << x;
    }
    // The dais behind the wall, where the enemy stands, is no place to shoot from.
    const int before = GlobalParam::instanceCoinNum;
    game.Tap(OnScreen({1.6f, 0.7f, 0}));
    EXPECT_EQ(GlobalParam::instanceCoinNum, before);
}

}  // namespace
