/*
 * Checks the tavern's rules by calling them directly: what a draw costs and gives, how the bar
 * raises the tavern, and which units each level opens. The tests prepare the save and script the
 * random numbers, then compare the returned results with what was stored. A normal draw uses two
 * numbers, the first for the tier and the second for the row in that tier's pool.
 */
#include <algorithm>

#include "data/PlayerData.h"
#include "state/StarterSave.h"
#include "state/Wallet.h"
#include "units/recruit/TavernRules.h"

namespace {

using Tavern::Result;
using Gift = Tavern::Result::Gift;

class TavernRules : public StarterSave {
protected:
    static constexpr int kLastRoll = 9'999;  // of a tier: the top one

    void SetUp() override {
        StarterSave::SetUp();
        SetGems(0);
    }

    // The stored gems and the wallet's copy in GlobalParam must agree. Without Load a draw would
    // still see the old amount.
    static void SetGems(int gems) {
        Prefs::SetInt(Key::Gem, gems);
        Wallet::Load();
    }
    // The first three draws ignore the rolls, so a scripted roll only counts once three draws are
    // on record.
    static void PastTheForcedDraws() { Prefs::SetInt(Key::GetGatyaCount, 3); }
    static std::vector<int> Units(const std::vector<Result>& results) {
        std::vector<int> units;
        for (const Result& result : results) units.push_back(result.unit);
        return units;
    }
};

TEST_F(TavernRules, TheFirstThreeUnitsAreFixedEvenWithinATenDraw) {
    SetGems(1000);
    const auto results = Tavern::SetGetUnitID(Tavern::kTenDraw);
    ASSERT_EQ(results.size(), 10u);
    const std::vector<int> units = Units(results);
    // Only the first three units are fixed. The other seven are random and are merely checked for
    // being owned.
    EXPECT_EQ(std::vector(units.begin(), units.begin() + 3), (std::vector{1, 18, 32}));
    EXPECT_EQ(GlobalParam::haveGem, 0);
    EXPECT_EQ(Prefs::GetInt(Key::Gem), 0);
    // The bar grows by the gems spent, not by the number of units.
    EXPECT_EQ(Saved::BigCount(Key::PremiamCount), 1000);
    EXPECT_EQ(Saved::Count(Key::GetGatyaCount), 10);
    for (const Result& result : results) EXPECT_TRUE(Saved::OwnsUnit(result.unit));
}

TEST_F(TavernRules, ShortGemsDrawNothingAndPayNothing) {
    // 999 gems would pay for nine single draws, but a ten draw is never cut down to what can be
    // paid.
    SetGems(999);
    EXPECT_TRUE(Tavern::SetGetUnitID(Tavern::kTenDraw).empty());
    EXPECT_EQ(Prefs::GetInt(Key::Gem), 999);
    EXPECT_EQ(Saved::Count(Key::GetGatyaCount), 0);
    EXPECT_EQ(Saved::BigCount(Key::PremiamCount), 0);
    EXPECT_FALSE(Saved::OwnsUnit(1));
}

TEST_F(TavernRules, ANewcomerJoinsWearingNothing) {
    const Result result = Tavern::GetUnitSave(1);
    EXPECT_TRUE(result.IsNew());
    EXPECT_EQ(Saved::UnitLevel(1), 0);
    // The fallback is 0, which is a valid id, so kNone can only come back if joining really wrote
    // it. A missing key would read as item 0.
    EXPECT_EQ(Prefs::GetInt(Key::UnitEquipeStatsu(1), 0), kNone);
    EXPECT_EQ(Prefs::GetInt(Key::EpuipeOrb(2, 1), 0), kNone);
    EXPECT_EQ(Saved::Count(Key::GiftMissonProgress(2)), 1);
}

// Each duplicate says what it gave: the last raise of the cap is a raise, and only a unit at its highest cap brings
// tickets.
TEST_F(TavernRules, ADuplicateRaisesTheCapByRarityOrGivesTickets) {
    struct Case {
        int unit;
        int rarity;
        int cap;
        int tickets;
    };
    // Rarity 0 raises the cap by 1 or gives 5 tickets, rarity 1 by 2 or 10, and rarity 2 by 4 or
    // 20.
    for (const Case c : {Case{1, 0, 1, 5}, Case{18, 1, 2, 10}, Case{26, 2, 4, 20}}) {
        ASSERT_EQ(PlayerData::UnitDatas[c.unit][UnitCol::Rarity], c.rarity);
        Saved::AddUnit(c.unit);
        const Result raise = Tavern::GetUnitSave(c.unit);
        EXPECT_EQ(raise.gift, Gift::LevelCap);
        EXPECT_EQ(raise.amount, c.cap);
        EXPECT_EQ(Saved::Count(Key::UnitMaxlevel(c.unit)), c.cap);

        // Puts the unit one level below the highest cap. The current cap already includes the
        // first raise, so c.cap is added back. With a top of 100, a base of 20 and a raise of 4,
        // the current cap is 24 and the stored value becomes 100 - 24 + 4 - 1 = 79, which gives
        // 99. The next raise must then stop at 100 and still count as a raise.
        Prefs::SetInt(Key::UnitMaxlevel(c.unit), GlobalParam::maxLevel - GetState::GetUnitMaxLevel(c.unit) + c.cap - 1);
        EXPECT_EQ(Tavern::GetUnitSave(c.unit).gift, Gift::LevelCap) << "the raise that reaches the top";
        EXPECT_EQ(GetState::GetUnitMaxLevel(c.unit), GlobalParam::maxLevel);

        // The cases share one save, so the tickets of the case before would otherwise add to this
        // count.
        Prefs::SetInt(Key::ParkGatyaTcikets, 0);
        const Result tickets = Tavern::GetUnitSave(c.unit);
        EXPECT_EQ(tickets.gift, Gift::Tickets);
        EXPECT_EQ(tickets.amount, c.tickets);
        EXPECT_EQ(Wallet::Stock(Key::ParkGatyaTcikets), c.tickets);
    }
}

TEST_F(TavernRules, DuplicatesCountTowardsTheDoubledWeight) {
    Saved::AddUnit(26);
    Prefs::SetInt(Key::SakabaLevel, 3);
    SetGems(100);
    PastTheForcedDraws();
    Random::Script({kLastRoll, 0});  // the top pool, its first row: unit 26
    EXPECT_EQ(Units(Tavern::SetGetUnitID(1)), std::vector{26});
    // One duplicate of this unit counts as 4, the same number as its cap raise, and not as 1.
    EXPECT_EQ(Saved::Count(Key::PlayerGetCount(26)), 4);
}

TEST_F(TavernRules, TheTopTierDrawsFromTheFirstPoolBeforeLevelThree) {
    PastTheForcedDraws();
    // The same top roll gives rarity 0 at the starting level and rarity 2 at level 3. A draw uses
    // up its script, so it is set again for the second one.
    Random::Script({kLastRoll, 0});
    EXPECT_EQ(PlayerData::UnitDatas[Tavern::GetUnitIDs()][UnitCol::Rarity], 0);
    Prefs::SetInt(Key::SakabaLevel, 3);
    Random::Script({kLastRoll, 0});
    EXPECT_EQ(PlayerData::UnitDatas[Tavern::GetUnitIDs()][UnitCol::Rarity], 2);
}

TEST_F(TavernRules, TheServantOfDarknessJoinsTheDrawOnlyOnceOwned) {
    constexpr int kServant = 45;
    Prefs::SetInt(Key::SakabaLevel, 13);
    PastTheForcedDraws();
    // A row number far past the end is held to the last row. The servant's row comes last and is
    // left out until the unit is owned, so the result moves from 44 to 45.
    Random::Script({kLastRoll, 1e9});  // the last row that can be drawn
    EXPECT_EQ(Tavern::GetUnitIDs(), 44);
    Saved::AddUnit(kServant);
    Random::Script({kLastRoll, 1e9});
    EXPECT_EQ(Tavern::GetUnitIDs(), kServant);
}

TEST_F(TavernRules, TheBarRaisesOneLevelACheckAndKeepsTheRest) {
    Saved::SetBigCount(Key::PremiamCount, 200);
    SetGems(1000);
    Tavern::SetGetUnitID(Tavern::kTenDraw);
    // The bar holds 1200 of the 300 needed, which would be four times its width without the limit.
    EXPECT_FLOAT_EQ(Tavern::PremiamBar().Fill(), 1) << "never wider than full";

    // Each check takes the price of one level: 1200 - 300 leaves 900, and 900 - 600 leaves 300.
    // That is too little for the third level, so the last check changes nothing.
    EXPECT_TRUE(Tavern::CheckSakabaLevelUp());
    EXPECT_EQ(Saved::TavernLevel(), 1);
    EXPECT_EQ(Saved::BigCount(Key::PremiamCount), 900);
    EXPECT_EQ(Tavern::PremiamBar().need, 600);
    EXPECT_TRUE(Tavern::CheckSakabaLevelUp());
    EXPECT_FALSE(Tavern::CheckSakabaLevelUp());
    EXPECT_EQ(Saved::TavernLevel(), 2);
    EXPECT_EQ(Saved::BigCount(Key::PremiamCount), 300);
}

TEST_F(TavernRules, TheClaimNeedsAFullBarAndEndsAtTheLastStep) {
    // One point short of the first step, 300, the claim gives nothing.
    Saved::SetBigCount(Key::PremiamCount, 299);
    EXPECT_FALSE(Tavern::GetPremiamCiket());
    EXPECT_EQ(Wallet::Stock(Key::ParkGatyaTcikets), 0);

    Saved::SetBigCount(Key::PremiamCount, 300);
    EXPECT_TRUE(Tavern::GetPremiamCiket());
    EXPECT_EQ(Wallet::Stock(Key::ParkGatyaTcikets), Tavern::kBarClaimTickets);
    EXPECT_EQ(Saved::TavernLevel(), 0) << "a claim is not a level";

    // 13 is the last step. The large count shows that the end of the steps, not an empty bar,
    // refuses both the claim and the level.
    Prefs::SetInt(Key::PremiamLevel, 13);
    Saved::SetBigCount(Key::PremiamCount, 50'000);
    EXPECT_TRUE(Tavern::PremiamBar().IsMax());
    EXPECT_FALSE(Tavern::GetPremiamCiket());
    EXPECT_FALSE(Tavern::CheckSakabaLevelUp());
}

TEST_F(TavernRules, EachLevelOpensItsOwnUnits) {
    EXPECT_EQ(Tavern::UnitsUnlockedAt(13), (std::vector{42, 43, 44}));
    // The order counts as well: the units come as listed here, not sorted by id.
    EXPECT_EQ(Tavern::UnitsUnlockedAt(1), (std::vector{17, 0, 33}));
}

TEST_F(TavernRules, SelectRecruitingTakesTicketsAndDrawsAChosenUnit) {
    Prefs::SetInt(Key::ParkGatyaTcikets, 99);
    EXPECT_TRUE(Tavern::DoPremiamGatya().empty());
    EXPECT_EQ(Wallet::Stock(Key::ParkGatyaTcikets), 99);

    Prefs::SetInt(Key::ParkGatyaTcikets, 100);
    Prefs::SetInt(Key::PremiamUnit(2), 26);
    // The roll picks the slot, here slot 2, where unit 26 was chosen.
    Random::Script({2});
    EXPECT_EQ(Units(Tavern::DoPremiamGatya()), std::vector{26});
    EXPECT_EQ(Wallet::Stock(Key::ParkGatyaTcikets), 0);
    // Paid with tickets, this draw adds neither to the number of draws nor to the bar.
    EXPECT_EQ(Saved::Count(Key::GetGatyaCount), 0);
    EXPECT_EQ(Saved::BigCount(Key::PremiamCount), 0);
}

}  // namespace
