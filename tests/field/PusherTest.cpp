// The pusher as a player meets it: long runs of automatic shooting on real bodies.
#include <array>
#include <map>

#include "FieldScene.h"
#include "data/ids/SkillType.h"
#include "field/building/Pusher.h"
#include "field/look/FieldDimensions.h"
#include "platform/physics/RigidBody.h"
#include "state/GetState.h"

namespace {

using namespace FieldDimensions;

// The battle's automatic shooting: three shots 0.15 s apart, then a pause of a second, in game time.
constexpr std::array<float, 3> kVolley{0, 0.35f, -0.35f};
constexpr float kBetweenShots = 0.15f;
constexpr float kBetweenVolleys = 1;
constexpr Vec3 kAim{-3, 0.3f, 0};
constexpr int kStartCoins = 72;

class Pusher_ : public FieldScene, public testing::WithParamInterface<float> {
protected:
    // Coins caught so far, from the gold that they paid.
    static int CoinsCaught(int64_t goldBefore) {
        return static_cast<int>((GlobalParam::haveGold - goldBefore) / GetState::GetCoinValue(1));
    }

    // Where nothing may ever be: under the shelf, inside the bar, behind the wall that scrapes it.
    static void ExpectNoneEscaped() {
        for (GameObject* object : Scene::FindAllWithTag("Coin")) {
            const Vec3 p = object->Get<RigidBody>()->Position();
            const bool overShelf = p.x > kFrontEdgeX + 0.05f && std::abs(p.z) < kShelfHalfWidth - 0.05f;
            const float barFace = Field().pusher->Object().position.x - kBarSize.x / 2;
            const bool escaped = (overShelf && p.y < -0.05f) || (p.x > barFace + 0.1f && p.y < kBarSize.y - 0.02f) ||
                                 (p.x > kBackWallX + 0.1f && p.y < 3);
            if (escaped) ADD_FAILURE() << object->name << " at " << p.x << " " << p.y << " " << p.z;
        }
    }

    int Volley() {
        for (const float z : kVolley) {
            Field().coinShoter->ShotCoin(kAim.x, kAim.y, kAim.z + z);
            WaitGameSeconds(kBetweenShots);
            ExpectNoneEscaped();
        }
        WaitGameSeconds(kBetweenVolleys);
        return static_cast<int>(kVolley.size());
    }

    void WaitGameSeconds(float seconds) { game.Wait(seconds / GetParam()); }

    void SetUp() override {
        FieldScene::SetUp();
        GlobalParam::gameSpeed = GetParam();
        Time::SetScale(GetParam());
    }
};

TEST_P(Pusher_, PlaysLikeACoinPusherForTenMinutes) {
    const int64_t gold = GlobalParam::haveGold;
    int shots = 0;
    while (shots < 30) shots += Volley();
    const int firstCatches = CoinsCaught(gold);
    EXPECT_GE(firstCatches, 10) << "catches in the first 30 shots";

    constexpr float kSeconds = 10 * 60;
    for (float played = 0; played < kSeconds; played += kBetweenVolleys + kVolley.size() * kBetweenShots) {
        shots += Volley();
    }
    // Coins shot, and those of the start layout that have gone, end in the catcher or the gutters.
    const int caught = CoinsCaught(gold);
    const int gone = shots + kStartCoins - GlobalParam::instanceCoinNum;
    std::printf("speed %.2f: %d shots, %d caught in the first 30, %d caught, %d lost, %d on the shelf\n", GetParam(),
                shots, firstCatches, caught, gone - caught, GlobalParam::instanceCoinNum);
    EXPECT_GE(caught, gone * 60 / 100);
    EXPECT_LE(caught, gone * 90 / 100);
    EXPECT_LT(GlobalParam::instanceCoinNum, GlobalParam::maxInstanceCoinNum * 3 / 5);
    EXPECT_EQ(GlobalParam::instanceCoinNum, OnField());
}

INSTANTIATE_TEST_SUITE_P(AtBothSpeeds, Pusher_, testing::Values(1.09f, 2.f));

class PusherAtRest : public FieldScene {};

// A pile at rest: nothing moves a centimetre in two seconds, and hardly a coin is faster than a body that falls asleep.
TEST_F(PusherAtRest, PileComesToRestWhenTheBarStops) {
    for (int shot = 0; shot < 60; ++shot) {
        Field().coinShoter->ShotCoin(kAim.x, kAim.y, kVolley[shot % 3]);
        game.Wait(0.2);
    }
    Field().pusher->paused = true;
    game.Wait(8);
    std::map<GameObject*, Vec3> before;
    for (GameObject* object : Scene::FindAllWithTag("Coin")) before[object] = object->Get<RigidBody>()->Position();
    game.Wait(2);
    int restless = 0;
    for (const auto& [object, place] : before) {
        const auto* body = object->Get<RigidBody>();
        EXPECT_LT(glm::length(body->Position() - place), 0.01f);
        restless += glm::length(body->Velocity()) > 0.02f;
    }
    EXPECT_LE(restless, static_cast<int>(before.size()) / 20);
}

TEST_F(PusherAtRest, AnEnemysSkillStopsTheBarAndReachEasesIn) {
    Pusher& bar = *Field().pusher;
    GlobalParam::DoSkillParam[SkillType::StopPusher][GlobalParam::kEnemySide] = 1;
    game.Wait(0.3);
    const float x = bar.Object().position.x;
    game.Wait(1);
    EXPECT_EQ(bar.Object().position.x, x);
    GlobalParam::DoSkillParam[SkillType::StopPusher][GlobalParam::kEnemySide] = 0;
    GlobalParam::DoSkillParam[SkillType::PusherReach][GlobalParam::kPartySide] = 50;
    bar.OnPhysicsStep();
    EXPECT_NEAR(bar.Reach(), 0.05f, 1e-6f);
    for (int step = 0; step < 60; ++step) bar.OnPhysicsStep();
    EXPECT_NEAR(bar.Reach(), 0.5f, 0.002f);
}

TEST_F(PusherAtRest, ClearingStrokeEmptiesTheShelf) {
    game.Wait(1);
    ASSERT_EQ(OnField(), kStartCoins);
    GlobalParam::nowStep = STEP::GAMECLEAR;
    game.Wait(12);
    EXPECT_EQ(OnField(), 0);
    EXPECT_EQ(GlobalParam::instanceCoinNum, 0);
}

}  // namespace
