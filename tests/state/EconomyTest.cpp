/*
 * Checks what a coin pays, what things cost, and how the wallet moves gold, gems and points
 * between memory and the save. GetCoinValue chooses its source by the mode flags and area in
 * GlobalParam together with the progress in Prefs, so the cases set both. Amounts are tested at
 * their limits as well, where 32 bits are too few or a price would fall below zero.
 */
#include "StarterSave.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/Upgrade.h"
#include "state/Wallet.h"

namespace {

using Economy = StarterSave;
using namespace GetState;
using G = GlobalParam;

// The table's own gold for a floor, before any reduction or growth.
int64_t GoldOf(int floor) {
    return GameData::AreaData[floor][AreaCol::Gold];
}

// A floor loses a tenth of its gold for each floor cleared past it, up to eight tenths. Floor 9
// pays 10; with 10 cleared it pays 9, with 17 cleared 2, and with 40 still 2.
TEST_F(Economy, OutgrownFloorsPayLess) {
    const struct {
        int floor, cleared;
        int64_t gold;
    } cases[] = {{3, 5, 4},
                 {3, 50, 1},
                 {9, 9, 10},
                 {9, 10, 9},
                 {9, 17, 2},
                 {9, 40, 2},
                 {100, 105, GoldOf(100) - GoldOf(100) / 2},
                 {172, 0, GoldOf(171)}};
    G::expBurstFlg = true;
    for (const auto& [floor, cleared, gold] : cases) {
        G::areaID = floor;
        Prefs::SetInt(Key::LastClearArea, cleared);
        // The burst flag doubles the gold, and 3 is the number passed to GetCoinValue.
        EXPECT_EQ(GetCoinValue(3), gold * 2 * 3) << floor << " after " << cleared;
    }
}

TEST_F(Economy, GoldKeepsGrowingPastTheTable) {
    G::areaID = 173;
    // Floor 172 still pays what row 171 says, so 173 is the first step of 8.5%. The tolerance
    // allows for rounding.
    EXPECT_NEAR(static_cast<double>(GetCoinValue(1)), static_cast<double>(GoldOf(171)) * 1.085, 2);
    G::areaID = 260;
    EXPECT_GT(GetCoinValue(1), INT32_MAX);
}

TEST_F(Economy, OtherGroundsBorrowAFloorsGold) {
    Prefs::SetInt(Key::LastClearArea, 6);
    G::ferverDungeonFlg = true;
    EXPECT_EQ(GetCoinValue(1), 60);

    // One ground's flag is cleared before the next is set, so that the result can't come from the
    // earlier one.
    G::ferverDungeonFlg = false;
    G::togijyouFlg = true;
    G::areaID = 9;
    EXPECT_EQ(GetCoinValue(1), 8);

    G::togijyouFlg = false;
    G::charengeDungeonFlg = true;
    G::charengeDungeonPos = 2;
    Prefs::SetInt(Key::CharengeDungeonLevel, 14);
    EXPECT_EQ(GetCoinValue(1), 12);
}

TEST_F(Economy, Prices) {
    EXPECT_EQ(GetUnitUpGreadNeedGold(kKatia), 100);
    Prefs::SetInt(Key::PlayerLevel(kKatia), 99);
    Prefs::SetInt(Key::MusouPower(Upgrade::LevelUpDiscount), 10);
    // Ten steps of discount take half the price, and the half is rounded up. Thirty would take
    // more than the whole, so the price stops at 0.
    EXPECT_EQ(GetUnitUpGreadNeedGold(kKatia), (PlayerData::LevelUpNeedGoldData[99] + 1) / 2);
    Prefs::SetInt(Key::MusouPower(Upgrade::LevelUpDiscount), 30);
    EXPECT_EQ(GetUnitUpGreadNeedGold(kKatia), 0);

    // The price holds for 18 and 19 purchases and doubles at 20. For a huge count it stops at
    // INT32_MAX and doesn't overflow.
    const std::pair<int, int> seals[] = {{18, 2'412'500}, {19, 2'412'500}, {20, 4'825'000}, {INT32_MAX, INT32_MAX}};
    for (const auto& [purchases, price] : seals) {
        Prefs::SetInt(Key::BuyMusouCount, purchases);
        EXPECT_EQ(GetMusouPowerBuyGold(), price);
    }

    EXPECT_EQ(GetSellPoint(4, false), 10);
    EXPECT_EQ(GetSellPoint(4, true), 50);
    EXPECT_EQ(GetSellPoint(6, false) + GetSellPoint(-1, true), 0);
    // Upgrades past 15 add nothing, the same limit that a parsed item record keeps.
    EXPECT_EQ(AddbunkaiItem(99), AddbunkaiItem(15));
}

// Gold goes beyond 32 bits, while gems stop at INT32_MAX: paying all but 7 leaves 7. A negative
// price is refused, since it would otherwise add gems.
TEST_F(Economy, APaymentIsStoredInFullOrRefused) {
    Wallet::AddGold(5'000'000'000);
    EXPECT_TRUE(Wallet::PayGold(1));
    EXPECT_FALSE(Wallet::PayGold(5'000'000'000));
    EXPECT_EQ(Prefs::GetString(Key::HaveGold), "4999999999");

    Wallet::AddGems(INT64_MAX);
    EXPECT_FALSE(Wallet::PayGems(-100));
    EXPECT_TRUE(Wallet::PayGems(INT32_MAX - 7));
    EXPECT_EQ(Prefs::GetInt(Key::Gem), 7);

    // A negative stock counts as none: 150 points come in, 100 are paid and 50 remain, not 10.
    Prefs::SetInt(Key::OrbGatyaPoint, -40);
    Wallet::Add(Key::OrbGatyaPoint, 150);
    EXPECT_TRUE(Wallet::Pay(Key::OrbGatyaPoint, 100));
    EXPECT_FALSE(Wallet::Pay(Key::OrbGatyaPoint, 100));
    EXPECT_EQ(Wallet::Stock(Key::OrbGatyaPoint), 50);
}

TEST_F(Economy, EarningsLastOnlyOnceStored) {
    Wallet::EarnGold(10);
    Wallet::EarnGems(2);
    Wallet::Store();
    // Earned after Store, so it exists in memory alone, and Load replaces it with the stored 10.
    Wallet::EarnGold(5);
    Wallet::Load();
    EXPECT_EQ(std::pair(G::haveGold, G::haveGem), std::pair(int64_t{10}, 2));
}

}  // namespace
