/*
 * Opens and closes the windows of the home menu one after another in one running game, and steps
 * through the units on show. The save is far enough along, with gold and tickets, for the menu's
 * buttons to be usable. MenuWorks is the common measure: after each step the menu must be back
 * with no lock held.
 */
#include <gtest/gtest.h>

#include <set>
#include "home/WindowLocks.h"
#include "state/Saved.h"

#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class HomeButtonsTest : public GameTest {
protected:
    void SetUp() override {
        Saves::AfterTheTutorial();
        Prefs::SetInt(Key::LastClearArea, 20);
        Prefs::SetInt(Key::BunasGatyaTcikets, 2);
        Prefs::SetString(Key::HaveGold, "50000");
        game.Start();
        game.Wait(1.5);
    }

    // Checks the locks as well as two buttons, since a lock left behind can block a window that is
    // opened later even though the menu looks right.
    bool MenuWorks() {
        return CanPress("HomeControoler.OpenDungeonSelectWindow") && CanPress("HomeControoler.OpenMissonWindow") &&
               !MainWindowLock() && !SubWindowLock();
    }
};

TEST_F(HomeButtonsTest, EveryButtonOpensItsWindowAndEveryWindowClosesBackToAWorkingMenu) {
    const struct {
        const char* open;
        const char* close;
    } windows[] = {
        {"HomeControoler.OpenPartyWindow", "HomeControoler.ClosePartyWindow"},
        {"HomeControoler.OpenUnitChangeWindow:0", "UnitListWindow.CloseWindow"},
        {"HomeControoler.OpenUnitChangeWindow:1", "UnitListWindow.CloseWindow"},
        {"HomeControoler.OpenGatyaWindow", "HomeControoler.CloseGatyaWindow"},
        {"HomeControoler.OpenBlackSmithWindow", "HomeControoler.CloseBlackSmithWindow"},
        {"HomeControoler.OpenMissonWindow", "HomeControoler.CloseMissionWindow"},
        {"HomeControoler.OpenDungeonSelectWindow", "HomeControoler.CloseDungeonSelectWindow"},
        {"HomeControoler.OpenBunasDungenWindow", "YesNoButtonControoler.Button2"},
        {"HomeControoler.OpenSettingWindow", "HomeControoler.CloseSettingWindow"},
        {"HomeControoler.OpenHelpWindow", "HomeControoler.CloseHelpWindow"},
        {"HomeControoler.OpenYesNoWindow:2", "YesNoButtonControoler.Button2"},
    };
    // The loop compares with this state, so a menu that does not work at the start ends the test
    // here.
    ASSERT_TRUE(MenuWorks());
    for (const auto& [open, close] : windows) {
        // The windows follow each other without a restart, so a lock or panel left by one would
        // also disturb those after it. The wait of 0.6 seconds lets each finish opening or
        // closing.
        Press(open, 0.6);
        EXPECT_TRUE(CanPress(close)) << open;
        EXPECT_FALSE(CanPress("HomeControoler.OpenDungeonSelectWindow")) << open << " leaves the menu within reach";
        Press(close, 0.6);
        EXPECT_TRUE(MenuWorks()) << "after " << close;
    }
}

TEST_F(HomeButtonsTest, TheShowcaseStepsThroughTheParty) {
    std::set<std::string> names;
    // Five steps are more than the three units, so the showcase has to come round again. The set
    // counts a repeated name once.
    for (int step = 0; step < 5; ++step) {
        Press("HomeControoler.NextUnitButton");
        for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
            // A negative unit marks an empty slot, which has no name to look up.
            if (const int unit = Saved::PartyUnit(slot); unit >= 0 && Shows(LocaraizeText::UnitName(unit)))
                names.insert(LocaraizeText::UnitName(unit));
        }
    }
    EXPECT_EQ(names.size(), 3u) << "the starter party has three";
    EXPECT_TRUE(MenuWorks());
}

}  // namespace
