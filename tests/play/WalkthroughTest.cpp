// From an empty save to the tenth floor and the first arena rank, by taps alone.
#include <algorithm>
#include <ranges>

#include "Player.h"

namespace {

// Floors are counted from 0 here and shown as floor + 1, so 10 covers indices 0 to 9.
constexpr int kFloors = 10;
// Both loops below share this limit. The check comes before the run, so runs 0 to 5 are played,
// and six defeats in a row fail the test.
constexpr int kTriesPerFloor = 6;

class Walkthrough : public Player {};

TEST_F(Walkthrough, FromAnEmptySaveThroughTheStoryTheDemoAndTenFloorsToTheFirstArenaRank) {
    game.Start();
    game.Wait(1);
    Press("OpningControoler.SkipButton");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Home"; }, 5));
    game.Wait(1);
    ReadTalks();

    // The veterans' demo ends at home by itself.
    StartTowerFloor(0);
    // The demo is the one run that has to end with Outcome::Home. In the floor loop below that
    // same outcome is a failure, because there the test itself walks home with ReturnHome.
    ASSERT_EQ(PlayRun(), Outcome::Home);
    EXPECT_TRUE(Saved::Flag(Key::DemoEndFlg));
    game.Wait(1);
    ReadTalks();

    // Measured after the demo, so that the comparison at the end counts just the levels gained on
    // the ten floors and in the arena.
    const int startingLevels = PartyLevels();
    for (int floor = 0; floor < kFloors; ++floor) {
        int tries = 0;
        for (;; ++tries) {
            ASSERT_LT(tries, kTriesPerFloor) << "floor " << floor + 1 << " is a wall for this party";
            SpendAtHome();
            // A fatal assertion inside a helper ends that helper alone, so the test has to ask for
            // it after the call, or it would play on from a broken screen.
            ASSERT_FALSE(HasFatalFailure());
            StartTowerFloor(floor);
            ASSERT_FALSE(HasFatalFailure());
            const Outcome outcome = PlayRun();
            ASSERT_NE(outcome, Outcome::TimedOut) << "floor " << floor + 1 << " never ended: " << Screen();
            ASSERT_NE(outcome, Outcome::Home);
            ReturnHome();
            // The break skips the increment, so tries holds the number of defeats: a floor won on
            // its third run prints 2.
            if (outcome == Outcome::Won) break;
        }
        // How hard each floor was, for tuning: neither a wall nor a walkover.
        std::printf("floor %d: lowest health %.2f, %d defeats, party levels %d, units %d, gold %lld, gems %d\n",
                    floor + 1, lowestHealth, tries, PartyLevels(), OwnedUnits(),
                    static_cast<long long>(Saved::BigCount(Key::HaveGold)), GlobalParam::haveGem);
        EXPECT_EQ(Saved::LastClearArea(), floor);
    }

    // The saved rank ends this loop, not the outcome of the run, so a win that was never stored
    // leads to another try.
    for (int tries = 0; Saved::ClearedArenaRank() == kNone; ++tries) {
        ASSERT_LT(tries, kTriesPerFloor) << "the first arena rank is a wall for these parties";
        SpendAtHome();
        StartArena();
        ASSERT_FALSE(HasFatalFailure());
        const Outcome outcome = PlayRun();
        ASSERT_NE(outcome, Outcome::TimedOut) << "the arena never ended: " << Screen();
        ReturnHome();
        std::printf("arena: %s\n", outcome == Outcome::Won ? "won" : "lost");
    }
    EXPECT_GT(OwnedUnits(), 3) << "no one was recruited";
    // An empty party slot gives kNone, which must be ruled out before the unit is used to look up
    // a worn item.
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, GlobalParam::kPartySize), [](int slot) {
        const int unit = Saved::PartyUnit(slot);
        return unit != kNone && Saved::WornItem(0, unit) != kNone;
    })) << "no one in the party wears a find";
    EXPECT_EQ(Prefs::GetInt(Key::AutoShotFlg), 1) << "the guide never offered to shoot by itself";
    EXPECT_GT(PartyLevels(), startingLevels) << "no one was levelled";
    for (const int talk : talksRead) EXPECT_EQ(std::ranges::count(talksRead, talk), 1) << "talk " << talk << " again";
}

}  // namespace
