// What falls over the front edge, and what falls beside it.
#include "FieldScene.h"
#include "data/ids/ObjectId.h"
#include "field/building/Pusher.h"
#include "field/catcher/CoinCacher.h"
#include "field/look/FieldDimensions.h"
#include "field/pools/PooledCoin.h"
#include "platform/physics/RigidBody.h"
#include "state/GetState.h"

namespace {

using namespace FieldDimensions;

// Above the middle of the catcher's mouth, and above the gutter on the right.
constexpr Vec3 kOverCatcher{(kCatcherFrontX + kFrontEdgeX) / 2, -0.1f, 0};
constexpr Vec3 kOverGutter{(kCatcherFrontX + kSideWallEndX) / 2, -0.1f, kShelfHalfWidth + 0.3f};

class Catcher : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        Field().pusher->paused = true;
        game.Wait(0.5);
    }

    static GameObject& Drop(int objectId, Vec3 at) { return Field().coinManager->Place(objectId, at, kNoRotation); }
    static void Open(GameObject& zone) { zone.Get<CatchZone>()->Open(15); }
    static GameObject& DarkZone() { return *Field().criticalZone->Get<CoinCacher>()->DarkZone; }
};

TEST_F(Catcher, ACaughtCoinPaysOnceAndGoesBackToThePool) {
    const int64_t gold = GlobalParam::haveGold;
    const int count = GlobalParam::instanceCoinNum;
    Drop(ObjectId::NormalCoin, kOverCatcher);
    const int idle = Field().coinPool->Idle();
    EXPECT_EQ(GlobalParam::instanceCoinNum, count + 1);
    game.Wait(1);
    EXPECT_EQ(GlobalParam::haveGold - gold, GetState::GetCoinValue(1));
    EXPECT_EQ(GlobalParam::instanceCoinNum, count);
    EXPECT_EQ(Field().coinPool->Idle(), idle + 1);
}

// The two zones lie across the catcher's mouth, one within the other: a jewel falls into both in one step.
TEST_F(Catcher, AnObjectInTwoZonesAtOnceIsResolvedOnce) {
    Open(*Field().criticalZone);
    Open(DarkZone());
    const int count = GlobalParam::instanceCoinNum;
    const int64_t gold = GlobalParam::haveGold;
    const Handle<GameObject> jewel = Drop(ObjectId::MidJewel, kCriticalZone.centre);
    game.Wait(0.1);
    EXPECT_TRUE(IsGone(jewel));
    EXPECT_EQ(GlobalParam::instanceCoinNum, count);
    EXPECT_LE(GlobalParam::haveGold - gold, GetState::GetCoinValue(15));
}

TEST_F(Catcher, TheCriticalZoneDropsTwoMoreOfEachCoin) {
    Open(*Field().criticalZone);
    const int64_t gold = GlobalParam::haveGold;
    const int count = GlobalParam::instanceCoinNum;
    Drop(ObjectId::NormalCoin, kCriticalZone.centre + Vec3(0, 0.3f, 0));
    game.Wait(1);
    EXPECT_EQ(GlobalParam::haveGold - gold, GetState::GetCoinValue(1));
    EXPECT_EQ(GlobalParam::instanceCoinNum, count + 2);
}

// A second potion keeps the zone open until fifteen seconds after it, whichever catcher caught the first.
TEST_F(Catcher, ThePowerPotionsZoneClosesFifteenSecondsAfterTheLastOne) {
    Drop(ObjectId::PowerPotion, kOverCatcher);
    game.Wait(10);
    EXPECT_TRUE(Field().criticalZone->IsActive());
    Drop(ObjectId::PowerPotion, kCriticalZone.centre + Vec3(0, 0.3f, 0));
    game.Wait(10);
    EXPECT_TRUE(Field().criticalZone->IsActive());
    game.Wait(6);
    EXPECT_FALSE(Field().criticalZone->IsActive());
}

TEST_F(Catcher, TheDarkZoneClosesAtItsFifthCoin) {
    Drop(ObjectId::AbyssJar, kOverCatcher);
    game.Wait(1);
    ASSERT_TRUE(DarkZone().IsActive());
    const int64_t gold = GlobalParam::haveGold;
    for (int coin = 0; coin < 6; ++coin) {
        Drop(ObjectId::NormalCoin, kOverCatcher + Vec3(0, 0, 0.35f * (coin - 2.5f)));
        game.Wait(0.5);
    }
    EXPECT_FALSE(DarkZone().IsActive());
    EXPECT_EQ(GlobalParam::haveGold - gold, GetState::GetCoinValue(1));
}

TEST_F(Catcher, TheGuttersLoseWhatFallsInThem) {
    const int64_t gold = GlobalParam::haveGold;
    const int count = GlobalParam::instanceCoinNum;
    Drop(ObjectId::NormalCoin, kOverGutter);
    Drop(ObjectId::TreasureBox, kOverGutter * Vec3(1, 1, -1));
    game.Wait(1);
    EXPECT_EQ(GlobalParam::haveGold, gold);
    EXPECT_EQ(GlobalParam::instanceCoinNum, count);
}

// Below everything lies ground where whatever strays is lost, so that nothing falls for ever.
TEST_F(Catcher, WhatLeavesTheCabinetIsLostBelow) {
    const int count = GlobalParam::instanceCoinNum;
    const Handle<GameObject> coin = Drop(ObjectId::Gem, {4, 2, 5});
    game.Wait(2);
    EXPECT_TRUE(IsGone(coin) || !coin->IsShown());
    EXPECT_EQ(GlobalParam::instanceCoinNum, count);
}

}  // namespace
