// The pools of coin bodies and effects.
#include "FieldScene.h"
#include "data/ids/ObjectId.h"
#include "field/pools/PoolManerger.h"
#include "field/pools/PooledCoin.h"
#include "platform/physics/RigidBody.h"

namespace {

class Pools : public FieldScene {
protected:
    static PoolManerger& Placer() { return *Field().Pool; }
};

TEST_F(Pools, ABurstOfCatchesShowsOneEffectOfEachFamilyWithAGap) {
    int good = 0, bad = 0;
    // No time passes between these calls. InstangeObj2 keeps a gap and answers only the first of
    // ten, while InstangeObj1 answers all ten; each non-null result adds 1.
    for (int catchNumber = 0; catchNumber < 10; ++catchNumber) {
        good += Placer().InstangeObj2({-2.4f, -0.3f, 0}) != nullptr;
        bad += Placer().InstangeObj1({-2.4f, -0.3f, 0}) != nullptr;
    }
    EXPECT_EQ(good, 1);
    EXPECT_EQ(bad, 10);
    game.Wait(0.05);
    EXPECT_NE(Placer().InstangeObj2({-2.4f, -0.3f, 0}), nullptr);
}

TEST_F(Pools, LowEffectModeShowsNoSparks) {
    GlobalParam::lowEffFlg = true;
    EXPECT_EQ(Placer().InstangeObj0({0, 1, 0}), nullptr);
    EXPECT_EQ(Placer().InstangeObj6({0, 1, 0}), nullptr);
    // The flag is global and has to be put back. The effect that appears afterwards shows that the
    // flag alone held it back.
    GlobalParam::lowEffFlg = false;
    game.Wait(0.15);
    EXPECT_NE(Placer().InstangeObj0({0, 1, 0}), nullptr);
}

// A body from the pool is a new object at rest, whatever it was before; the pool grows only when it is empty.
TEST_F(Pools, ACoinBodyComesBackAsANewObject) {
    GameObject& coin = Placer().InstangeObj_Coin({-1, 1, 0}, kNoRotation, ObjectId::FireCoin);
    coin.Get<RigidBody>()->SetVelocity({3, 0, 0});
    // The id is copied because the same object is dressed anew below and gets another one.
    const std::string first = coin.Get<CoinEffect>()->coinData.id;
    const int count = GlobalParam::instanceCoinNum;
    coin.Get<CoinEffect>()->removeCoin();
    // Removing a coin twice must count once: the total falls by 1, not 2, and the body must not
    // enter the pool a second time.
    coin.Get<CoinEffect>()->removeCoin();
    EXPECT_EQ(GlobalParam::instanceCoinNum, count - 1);
    const int idle = Field().coinPool->Idle();
    GameObject& again = Placer().InstangeObj_Coin({-1, 1, 0.5f}, kNoRotation, ObjectId::NormalCoin);
    // The body returned last is handed out first, so the new coin has the same address. That makes
    // the checks below meaningful: name, value, id and velocity must all have been reset.
    EXPECT_EQ(&again, &coin);
    EXPECT_EQ(Field().coinPool->Idle(), idle - 1);
    EXPECT_EQ(again.name, "NormalCoin");
    EXPECT_EQ(again.Get<CoinEffect>()->coinValue, ObjectId::NormalCoin);
    EXPECT_NE(again.Get<CoinEffect>()->coinData.id, first);
    EXPECT_EQ(again.Get<RigidBody>()->Velocity(), Vec3(0));
    EXPECT_EQ(GlobalParam::instanceCoinNum, count);
}

}  // namespace
