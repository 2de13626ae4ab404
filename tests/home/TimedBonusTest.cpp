/*
 * Checks the gem bonus that the town offers every ten minutes: first the rule for when it is due,
 * on a clock set by hand, then the button in the town and its twin in the tavern. A grant stores
 * the local time, and that stored time is what hides the offer afterwards, even across a restart.
 */
#include <gtest/gtest.h>

#include "home/WindowLocks.h"
#include "home/bonus/ADController.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

TEST(TimedBonusTest, TheGemBonusComesBackTenMinutesAfterTheLastAndAnUnreadableTimeHoldsItNoLonger) {
    const Clock::Time now = *Clock::Parse("2026-01-15 12:10:00");
    const struct {
        int floor;
        const char* last;  // nullptr: never had
        // The limit is inclusive: at 12:10:00 a bonus taken at 12:00:00 is due again, and one
        // taken a second later is not. Floor 2 is too early even for a first bonus, and a time
        // that cannot be parsed counts as none.
        bool due;
    } cases[] = {{2, nullptr, false},
                 {3, nullptr, true},
                 {3, "2026-01-15 12:00:00", true},
                 {3, "2026-01-15 12:00:01", false},
                 {3, "15/01/2026 12:00", true}};
    for (const auto& [floor, last, due] : cases) {
        Prefs::DeleteAll();
        // The first argument is the universal time, 03:10, and the second the offset in minutes,
        // 540, which together give 12:10 on the local clock. The stored times are local too;
        // comparing them with universal time would be nine hours out.
        Clock::SetVirtual(now - 9 * Clock::kHour, 9 * 60);  // The local clock reads `now`.
        Prefs::SetInt(Key::LastClearArea, floor);
        if (last) Prefs::SetString(Key::AdButtonTime, last);
        EXPECT_EQ(ADController::GemBonusDue(), due) << floor << " " << (last ? last : "never");
    }
    // The virtual clock is shared by the whole process, so later tests need the real one back.
    Clock::UseSystemClock();
}

class GemBonusTest : public GameTest {};

TEST_F(GemBonusTest, TheHomeButtonAsksThenGrantsAndHidesItself) {
    Saves::AfterTheTutorial();
    Prefs::SetInt(Key::LastClearArea, 3);
    game.Start();
    ASSERT_TRUE(WaitUntil([&] { return CanPress("HomeControoler.OpenYesNoWindow:2"); }, 2));
    Press("HomeControoler.OpenYesNoWindow:2");
    Press("YesNoButtonControoler.Button1");
    EXPECT_EQ(GlobalParam::haveGem, 200);
    EXPECT_FALSE(CanPress("HomeControoler.OpenYesNoWindow:2"));
    // The stored time is the local one, the same clock that the rule above is checked against.
    EXPECT_EQ(Clock::Parse(Prefs::GetString(Key::AdButtonTime)), Clock::LocalNow());
    EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow"));

    KillAndRestart();
    // Waits as long as the first start was allowed for showing the button, so its absence is not
    // merely a matter of looking too early.
    game.Wait(2);
    EXPECT_FALSE(CanPress("HomeControoler.OpenYesNoWindow:2")) << "offered again within ten minutes";
}

TEST_F(GemBonusTest, FromTheTavernTheTavernStaysOpenAndItsButtonGoesToo) {
    Saves::AfterTheTutorial();
    Prefs::SetInt(Key::LastClearArea, 3);
    game.Start();
    game.Wait(2);
    Press("HomeControoler.OpenGatyaWindow");
    Press("GatyaControoler.SohwAdMoview");
    Press("YesNoButtonControoler.Button1");
    EXPECT_EQ(GlobalParam::haveGem, 200);
    EXPECT_FALSE(CanPress("GatyaControoler.SohwAdMoview"));
    // The question opened on top of the tavern, so its closing must give back only its own hold;
    // the menu stays locked until the tavern closes.
    EXPECT_TRUE(MainWindowLock()) << "the grant unlocked the menu beneath the tavern";
    Press("HomeControoler.CloseGatyaWindow");
    EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow"));
}

}  // namespace
