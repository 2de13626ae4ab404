/*
 * Exercises the two small dialogs of the home screen, the toast and the yes/no question, by
 * calling them directly and by opening them from the menu. Most checks look for the shown text or
 * ask whether a button can be pressed. Two locks tie the dialogs to the windows: a dialog that
 * closes must leave them as the window beneath needs them. SetUp starts the game and waits for the
 * home screen, so the tests begin with a working menu.
 */
#include <gtest/gtest.h>

#include "data/ids/Upgrade.h"
#include "home/WindowLocks.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/sound/SoundController.h"
#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class DialogsTest : public GameTest {
protected:
    void SetUp() override {
        Saves::AfterTheTutorial();
        game.Start();
        game.Wait(0.5);
    }

    static ArarrtControoler& Toast() { return *Hub().ararrtControoler; }
    static YesNoButtonControoler& Dialog() { return *Hub().yesNoButtonControoler; }
};

TEST_F(DialogsTest, ANewToastReplacesTheLastAndStaysItsOwnTime) {
    Toast().ShowArrart(Alert::NotEnoughGold);
    game.Wait(1);
    Toast().ShowArrart(Alert::CostOver);
    // The first toast is now two seconds old and the second one second. Only the second may show,
    // and it must not inherit the time already spent by the first.
    game.Wait(1);
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::CostOverAlert)));
    EXPECT_FALSE(Shows(LocaraizeText::Ui(UiText::NotEnoughGold)));
    game.Wait(1.5);
    EXPECT_FALSE(Shows(LocaraizeText::Ui(UiText::CostOverAlert)));
}

TEST_F(DialogsTest, ToastsSoundByTheirKindAndTheBulkEndsReleaseTheLock) {
    const struct {
        Alert type;
        std::vector<int> sounds;
        const char* text;  // nullptr: from the table
    } cases[] = {{Alert::NotEnoughGold, {Sfx::Refuse}, nullptr},
                 {Alert::SkillLinkRemoved, {}, nullptr},
                 {Alert::ShareRewarded, {Sfx::Confirm}, "200ジェム"},
                 {Alert::NobodyLeftToRecruit, {Sfx::Refuse}, "これ以上仲間を募集できません！"},
                 {Alert::NotEnoughSpecialPoints, {Sfx::Refuse}, "Special Points"}};
    for (const auto& [type, sounds, text] : cases) {
        game.Wait(0.2);
        // Taking the list also empties it, so sounds from the start or from the previous toast are
        // not counted for this one.
        SoundController::TakePlayed();
        Toast().ShowArrart(type);
        EXPECT_EQ(SoundController::TakePlayed(), sounds) << static_cast<int>(type);
        game.Wait(0.3);
        if (text) {
            EXPECT_TRUE(Shows(text)) << text;
        }
    }
    // Set by hand, as if a bulk action were still running. The toast that reports its end has to
    // release the lock, or the window would stay blocked.
    SubWindowLock() = true;
    Toast().ShowArrart(Alert::AutoEquipDone);
    EXPECT_FALSE(SubWindowLock());
}

TEST_F(DialogsTest, QuestionsAreWordedByTypeAndTheAccessoryAnswerNeedsItsUnlock) {
    // The noun of a list that does not exist is left out.
    const std::string sellNothing = LocaraizeText::Ui(UiText::ConfirmSellAll, "");
    // No list has the index 7, and the question must still appear instead of failing on the
    // lookup.
    Dialog().ShowYesNoWindow(Question::DismantleItems, 7);
    game.Wait(0.5);
    EXPECT_TRUE(Shows(sellNothing));
    Dialog().ShowYesNoWindow(Question::ChangeUpgradePoints);
    game.Wait(0.5);
    EXPECT_TRUE(Shows(sellNothing)) << "a question without words of its own keeps the last";
    Dialog().ShowYesNoWindow(Question::RemoveAllEquipment);
    game.Frame();
    EXPECT_FALSE(CanPress("YesNoButtonControoler.AllAccesaryPageButton"));
    // The unlock is read each time the question is shown, so showing it again is enough and no
    // restart is needed.
    Prefs::SetInt(Key::MusouPower(Upgrade::ChallengeUnlock), 1);
    Dialog().ShowYesNoWindow(Question::RemoveAllEquipment);
    game.Wait(0.5);
    EXPECT_TRUE(CanPress("YesNoButtonControoler.AllAccesaryPageButton"));
    Press("YesNoButtonControoler.Button2");
    EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow"));
}

TEST_F(DialogsTest, NoLeavesTheWindowBeneathOpenAndHoldingTheMenu) {
    Press("HomeControoler.OpenUnitChangeWindow:0");
    Press("UnitListWindow.AllEquipeParge");
    // Button2 is the No of the question. It closes the question alone: the unit list stays open
    // and keeps the main lock until its own close button is pressed.
    Press("YesNoButtonControoler.Button2");
    EXPECT_TRUE(MainWindowLock());
    EXPECT_FALSE(CanPress("HomeControoler.OpenDungeonSelectWindow"));
    Press("UnitListWindow.CloseWindow");
    EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow"));
    EXPECT_FALSE(MainWindowLock());
}

TEST_F(DialogsTest, TheTreasuryTakesItsInvitationOnYesAndLeavesWithTheFeverFlag) {
    Press("HomeControoler.OpenBunasDungenWindow");
    Press("YesNoButtonControoler.Button1");
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::NoInvitations)));
    EXPECT_TRUE(CanPress("YesNoButtonControoler.Button1")) << "the dialog closed on a refusal";

    // The refused question is still open, so Yes can be pressed again once there are invitations.
    Prefs::SetInt(Key::BunasGatyaTcikets, 2);
    // The short wait keeps the next two taps inside the fade. Either of them, if accepted, could
    // spend the second invitation, which is why the count is checked again after the battle has
    // loaded.
    Press("YesNoButtonControoler.Button1", 0.1);
    EXPECT_EQ(Prefs::GetInt(Key::BunasGatyaTcikets), 1);
    EXPECT_FALSE(game.Press("YesNoButtonControoler.Button1"));
    EXPECT_FALSE(game.Press("HomeControoler.OpenBunasDungenWindow"));
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 3));
    EXPECT_TRUE(GlobalParam::ferverDungeonFlg);
    EXPECT_EQ(Prefs::GetInt(Key::BunasGatyaTcikets), 1);
}

}  // namespace
