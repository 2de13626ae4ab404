// The help window in the running game, opened from the home screen's Help button.

#include <gtest/gtest.h>

#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

// Opens the help from the home screen before each test and walks it by its buttons alone. The
// window has two levels, a list of topics and the pages of one topic, and the tests check that
// turning stops at the last page and that either way of closing forgets the page reached.
class HelpWindowTest : public GameTest {
protected:
    void SetUp() override {
        Saves::AfterTheTutorial();
        game.Start();
        game.Wait(0.5);
        Press("HomeControoler.OpenHelpWindow");
    }
};

TEST_F(HelpWindowTest, ATopicTurnsItsPagesAndEndsWhereItsPagesEnd) {
    Press("HelpButton.Button:7");  // two pages
    EXPECT_TRUE(Shows("1 / 2"));
    EXPECT_FALSE(CanPress("HelpControoler.BackButton"));
    Press("HelpControoler.NextButton");
    EXPECT_TRUE(Shows("2 / 2"));
    EXPECT_FALSE(CanPress("HelpControoler.NextButton"));
    EXPECT_TRUE(CanPress("HelpControoler.BackButton"));
    ExpectAllTextsFit();

    Press("HelpControoler.CloseHelpWindow");
    Press("HelpButton.Button:7");
    EXPECT_TRUE(Shows("1 / 2")) << "a topic opened again where it was left";
}

TEST_F(HelpWindowTest, HelpClosedOnAPageOpensAgainOnItsList) {
    Press("HelpButton.Button:4");
    Press("HelpControoler.NextButton");
    // Closes the whole window from within a page, whereas HelpControoler.CloseHelpWindow above
    // only led back to the list.
    Press("HomeControoler.CloseHelpWindow", 0.5);
    EXPECT_FALSE(CanPress("HelpControoler.NextButton"));
    EXPECT_TRUE(CanPress("HomeControoler.OpenHelpWindow"));

    Press("HomeControoler.OpenHelpWindow");
    EXPECT_TRUE(CanPress("HelpButton.Button:0"));
    EXPECT_FALSE(CanPress("HelpControoler.NextButton"));
    EXPECT_TRUE(CanPress("HelpControoler.PrivacyPolicyJump"));
}

}  // namespace
