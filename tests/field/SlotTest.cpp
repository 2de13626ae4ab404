// The Fate Slot as slot coins feed it.
#include "FieldScene.h"
#include "field/building/Pusher.h"
#include "field/slot/SlotScript.h"
#include "platform/core/Random.h"

namespace {

class Slot : public FieldScene {
protected:
    SlotScript& Machine() { return *Field().slotScript; }
};

TEST_F(Slot, CoinsWonDuringASpinWaitInStockAndTheSeriesCostsMoreOnce) {
    const int cost = GlobalParam::slotCoinMaxCount;
    Machine().SetSlotCoin();
    EXPECT_TRUE(Machine().IsSpinning());
    for (int coin = 0; coin < 7; ++coin) Machine().SetSlotCoin();
    EXPECT_EQ(Machine().Stock(), SlotScript::kStockLamps);
    EXPECT_EQ(GlobalParam::slotCoinMaxCount, cost + 20);
    // Each spin takes at most 4.5 s from its start to its payout, and the next follows at once.
    game.Wait(6 * 4.6);
    EXPECT_EQ(Machine().Stock(), 0);
    EXPECT_FALSE(Machine().IsSpinning());
    EXPECT_EQ(GlobalParam::slotCoinMaxCount, cost + 20);
}

TEST_F(Slot, TheHighestExpectationPaysThreeOfAKind) {
    // The reels' first pictures, the coin-mix symbol on the first reel, the highest expectation, two copies.
    Random::Script({0, 0, 0, 950, 999, 0, 0});
    Field().pusher->paused = true;
    const int before = OnField();
    Machine().SetSlotCoin();
    game.Wait(4);
    EXPECT_TRUE(Shows("Excellent!"));
    game.Wait(7);
    EXPECT_EQ(OnField(), before + 50);
}

TEST_F(Slot, NoSeriesOpensOnceTheBattleIsOver) {
    GlobalParam::nowStep = STEP::GAMECLEAR;
    Machine().SetSlotCoin();
    EXPECT_FALSE(Machine().IsSpinning());
    EXPECT_EQ(Machine().Stock(), 1);
    game.Wait(3);
    EXPECT_FALSE(Machine().IsSpinning());
}

}  // namespace
