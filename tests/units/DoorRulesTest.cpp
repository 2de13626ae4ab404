/*
 * Runs the rules of the recruit door directly on the save, without a window. The tests cover which
 * units can come through and with what weight, what a draw is paid with, and what it does to the
 * unit drawn. They start from the starter save with no gems and no tickets, so a test that wants
 * to pay has to grant the means first.
 */
#include <algorithm>

#include "data/PlayerData.h"
#include "state/StarterSave.h"
#include "state/Wallet.h"
#include "units/recruit/DoorRules.h"

namespace {

using Outcome = Door::Draw::Outcome;

class DoorRules : public StarterSave {
protected:
    void SetUp() override {
        StarterSave::SetUp();
        SetGems(0);
        Prefs::SetInt(Key::ParkGatyaTcikets, 0);
    }
    // The wallet is loaded again after the save has changed, so that a draw sees the new amount.
    static void SetGems(int gems) {
        Prefs::SetInt(Key::Gem, gems);
        Wallet::Load();
    }
    // A unit that is not in the list counts as weight 0, so "left out" can be tested like any
    // other weight.
    static int WeightOf(const std::vector<DropItemDataList>& list, int unit) {
        const auto found = std::ranges::find(list, unit, &DropItemDataList::itemID);
        return found == list.end() ? 0 : found->dropPar;
    }
};

TEST_F(DoorRules, OnlyUnitsThatExistComeThroughAndWeightsFollowTheFloor) {
    const auto list = Door::BuildList(10);
    EXPECT_TRUE(std::ranges::all_of(list, [](const auto& e) { return PlayerData::UnitDatas.Has(e.itemID); }));
    EXPECT_EQ(WeightOf(list, 20), 800);  // base 800, capped at 800
    EXPECT_EQ(WeightOf(list, 31), 304);  // base 300 + 100, capped at 304
}

TEST_F(DoorRules, AUnitAtTheDoorsReachDropsOut) {
    Saved::AddUnit(20);
    // Stored level 9 is shown as 10 and is out of reach at floor 10. One step of the limit upgrade
    // brings the unit back at its full 800.
    Prefs::SetInt(Key::PlayerLevel(20), 9);
    EXPECT_EQ(WeightOf(Door::BuildList(10), 20), 0);
    Prefs::SetInt(Key::UnitLevelLimit, 1);
    EXPECT_EQ(WeightOf(Door::BuildList(10), 20), 800);
}

TEST_F(DoorRules, ADrawNeedsATicketOrTheGems) {
    EXPECT_EQ(Door::GetUnitGatya().outcome, Outcome::CannotPay);
    EXPECT_EQ(Saved::Count(Key::GiftMissonProgress(2)), 0);

    Prefs::SetInt(Key::ParkGatyaTcikets, 1);
    SetGems(500);
    EXPECT_NE(Door::GetUnitGatya().outcome, Outcome::CannotPay);
    EXPECT_EQ(Wallet::Stock(Key::ParkGatyaTcikets), 0) << "a ticket goes first";
    EXPECT_EQ(Prefs::GetInt(Key::Gem), 500);
    // With the ticket gone, this draw costs 100 gems: 500 become 400.
    Door::GetUnitGatya();
    EXPECT_EQ(Prefs::GetInt(Key::Gem), 400);
}

// Unit 0 of ability group 0 meets its first milestone at stored level 4, which raises an upgrade.
TEST_F(DoorRules, AUnitMetAgainGainsALevelAndItsMilestone) {
    const int unit = 0;
    const int group = PlayerData::UnitDatas[unit][UnitCol::AbilityGroup];
    const int upgrade = PlayerData::UnitAbirtyGloopeDatas[group][0];
    // The others are put at the door's reach and drop out, so unit 0 is the only one that the draw
    // can give.
    for (int other = 1; other < PlayerData::kUnitCount; ++other) {
        Saved::AddUnit(other);
        Prefs::SetInt(Key::PlayerLevel(other), 9);
    }
    Saved::AddUnit(unit);
    Prefs::SetInt(Key::PlayerLevel(unit), 3);
    const int before = Saved::UpgradeLevel(upgrade);
    SetGems(100);

    const Door::Draw draw = Door::GetUnitGatya();
    EXPECT_EQ(draw.outcome, Outcome::LevelUp);
    EXPECT_EQ(draw.unit, unit);
    EXPECT_EQ(Saved::UnitLevel(unit), 4);
    EXPECT_EQ(Saved::UpgradeLevel(upgrade), before + 1);
}

TEST_F(DoorRules, WithNobodyLeftNothingIsPaid) {
    for (int unit = 0; unit < PlayerData::kUnitCount; ++unit) {
        Saved::AddUnit(unit);
        Prefs::SetInt(Key::PlayerLevel(unit), 9);
    }
    // Exactly the price of one draw, so the refusal cannot come from a lack of gems.
    SetGems(100);
    EXPECT_EQ(Door::GetUnitGatya().outcome, Outcome::NobodyLeft);
    EXPECT_EQ(Prefs::GetInt(Key::Gem), 100);
}

}  // namespace
