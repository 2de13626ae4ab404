// The guide's dialog in the running game: what it holds while it is open, and what its close leaves behind.

#include <gtest/gtest.h>

#include "data/ids/GuideId.h"
#include "data/ids/MissionId.h"
#include "data/text/TextSheet.h"
#include "guide/GuideTexts.h"
#include "guide/TyutorealControoler.h"
#include "home/HomeControoler.h"
#include "home/missions/MissiontWindowControoler.h"
#include "platform/scene/Time.h"
#include "platform/ui/Inspection.h"
#include "state/TimeHold.h"
#include "state/Wallet.h"
#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"
#include "support/Saves.h"
#include "units/recruit/GatyaControoler.h"

namespace {

// Drives the guide's dialog through the real screens: a test prepares a save, starts the game at
// home and opens a talk, either directly with CallShowText or by pressing the button that leads to
// it. It then pages to the end and checks what the close leaves behind. The talk shares its state
// with the rest of the game through GlobalParam::nowStep, the time scale, the main window's hold
// and the seen flags in the save, so most checks look there and not at the dialog alone.
constexpr int kGuideUnit = 45;
constexpr std::string_view kNext = "TyutorealControoler.NextButton";
constexpr std::string_view kClose = "TyutorealControoler.OKButton";

class GuideDialogTest : public GameTest {
protected:
    // At home, with every talk seen but `unseen`.
    void StartAtHome(std::initializer_list<int> unseen = {}) {
        // The order matters: the finished save marks the talks as seen, the loop then clears the
        // flags of those under test, and only after that does the game start on this save.
        Saves::AfterTheTutorial();
        for (const int talk : unseen) Saved::SetFlag(Key::TrainingTyutorealFlg(talk), false);
        game.Start();
        game.Wait(0.5);
    }

    static TyutorealControoler& Guide() { return *Hub().tyutorealControoler; }

    // Pages through the open talk and closes it; returns how many pages it had.
    int ReadToTheEnd() {
        // The page already showing counts as the first, so a talk of three pages takes two presses
        // of Next. On the last page Next can't be pressed, which ends the loop and leaves the OK
        // button to close the talk.
        int pages = 1;
        for (; CanPress(kNext); ++pages) Press(kNext, 0.05);
        Press(kClose);
        return pages;
    }
};

TEST_F(GuideDialogTest, WhileATalkIsOpenOnlyItsButtonsCanBeTapped) {
    StartAtHome({GuideId::Units});
    Guide().CallShowText(GuideId::Units);
    game.Wait(0.3);
    const auto controls = ui::ReachableControls();
    // With no controls at all the loop below would pass without checking anything.
    ASSERT_FALSE(controls.empty());
    for (const auto& control : controls) EXPECT_TRUE(control.name.starts_with("TyutorealControoler.")) << control.name;
    ExpectAllTextsFit();
}

TEST_F(GuideDialogTest, ABattleTalkHoldsTimeAndItsCloseKeepsAHoldThatACutInStillHas) {
    StartAtHome({GuideId::EnemySkills});
    GlobalParam::nowStep = STEP::GAME;
    // The cut-in takes its hold before the talk opens, so two reasons stop time at once. Closing
    // the talk may end only its own; the scale stays 0 until the cut-in releases, and then returns
    // to the chosen game speed.
    TimeHold::Take(TimeHold::Reason::CutIn);
    Guide().CallShowText(GuideId::EnemySkills);
    EXPECT_EQ(GlobalParam::nowStep, STEP::TYUTOREAL);
    EXPECT_EQ(Time::Scale(), 0);

    EXPECT_EQ(ReadToTheEnd(), 3);
    EXPECT_EQ(GlobalParam::nowStep, STEP::GAME);
    EXPECT_EQ(Time::Scale(), 0) << "the talk's close let time run under a cut-in";
    TimeHold::Release(TimeHold::Reason::CutIn);
    EXPECT_EQ(Time::Scale(), GlobalParam::gameSpeed);
    EXPECT_TRUE(Saved::GuideSeen(GuideId::EnemySkills));
}

TEST_F(GuideDialogTest, ATalkAskedForWhileAnotherIsOpenIsDroppedAndLeavesTheOpenOneAsItWas) {
    StartAtHome({GuideId::Blacksmith, GuideId::Party});
    Guide().CallShowText(GuideId::Blacksmith);
    game.Wait(0.3);
    EXPECT_TRUE(Shows("Torva"));
    Guide().CallShowText(GuideId::Party);
    game.Wait(0.3);
    EXPECT_EQ(Guide().NowID(), GuideId::Blacksmith);
    EXPECT_TRUE(Shows("Torva")) << "the smith's words moved into the guide's window";
    EXPECT_FALSE(Shows("Nerezza"));

    // Eight pages are the blacksmith's alone. The party talk was dropped, not queued: nothing
    // opens after the close, and its flag stays unseen, so it can still be told later.
    EXPECT_EQ(ReadToTheEnd(), 8);
    EXPECT_FALSE(Guide().IsOpen());
    EXPECT_FALSE(Saved::GuideSeen(GuideId::Party));
}

TEST_F(GuideDialogTest, TheBlacksmithsShopBalloonWaitsUntilHeHasSpoken) {
    StartAtHome({GuideId::Blacksmith});
    const std::string greeting = LocaraizeText::Ui(UiText::BlacksmithGreeting);
    Press("HomeControoler.OpenBlackSmithWindow", 1.0);
    ASSERT_EQ(Guide().NowID(), GuideId::Blacksmith);
    EXPECT_FALSE(Shows(greeting)) << "the shop balloon talks over his lesson";

    ReadToTheEnd();
    game.Wait(1.0);
    EXPECT_TRUE(Shows(greeting));
}

TEST_F(GuideDialogTest, TheDemoBattleHearsOnlyItsOwnTalk) {
    StartAtHome({GuideId::BattleBasics, GuideId::DemoStart});
    GlobalParam::demoBattleFlg = true;
    // This talk is unseen too, so it is the demo flag that keeps it shut, not its having been
    // told.
    Guide().CallShowText(GuideId::BattleBasics);
    EXPECT_FALSE(Guide().IsOpen());
    Guide().CallShowText(GuideId::DemoStart);
    EXPECT_TRUE(Guide().IsOpen());
    EXPECT_TRUE(Shows("Threnmoor"));
}

TEST_F(GuideDialogTest, ATalkThatALanguageTellsWithoutPagesEndsAtOnceAndCountsAsSeen) {
    // TalkPagesTest expects pages for this talk in Japanese only. In a language without them the
    // call must not leave the battle in the talk's step or with time stopped, as there would be no
    // button to end it.
    StartAtHome({GuideId::EnemyBreak});
    GlobalParam::nowStep = STEP::GAME;
    Guide().CallShowText(GuideId::EnemyBreak);
    EXPECT_FALSE(Guide().IsOpen());
    EXPECT_TRUE(Saved::GuideSeen(GuideId::EnemyBreak));
    EXPECT_EQ(GlobalParam::nowStep, STEP::GAME);
    EXPECT_EQ(Time::Scale(), GlobalParam::gameSpeed);
}

TEST_F(GuideDialogTest, TheGuildsWelcomeGivesAHundredGemsOnce) {
    StartAtHome({GuideId::Recruiting});
    // Adds the difference, so the purse holds exactly 40 whatever the save began with: from 250 it
    // adds -210. The welcome's 100 then make 140, checked both in memory and in the stored value.
    Wallet::AddGems(40 - GlobalParam::haveGem);
    Press("HomeControoler.OpenGatyaWindow");
    ASSERT_TRUE(Guide().IsOpen());
    ReadToTheEnd();
    EXPECT_EQ(GlobalParam::haveGem, 140);
    EXPECT_EQ(Prefs::GetInt(Key::Gem), 140);
    EXPECT_FALSE(Guide().IsOpen()) << "the window it opened asked for the welcome again";
}

TEST_F(GuideDialogTest, TheGuildsMissionTabExplainsMissionsOnceAndStaysTheGuilds) {
    StartAtHome({GuideId::Missions});
    Press("HomeControoler.OpenGatyaWindow");
    Press("GatyaControoler.ChangeTab:2");
    ASSERT_TRUE(Guide().IsOpen());
    EXPECT_EQ(Guide().NowID(), GuideId::Missions);
    ReadToTheEnd();
    HomeControoler& home = *Hub().homeControoler;
    EXPECT_TRUE(home.gatyaControoler->IsActive());
    EXPECT_FALSE(home.missiontWindow->IsActive()) << "a second mission list opened over the guild's";
    EXPECT_TRUE(GlobalParam::windowOpenFlg[GlobalParam::kMainWindow]) << "the open guild lost its hold on the screen";
    // Leaving the tab and coming back shows that the explanation belongs to the first visit only.
    Press("GatyaControoler.ChangeTab:0");
    Press("GatyaControoler.ChangeTab:2");
    EXPECT_FALSE(Guide().IsOpen());
}

TEST_F(GuideDialogTest, TheGuideJoinsOnceAndAnOwnedGuideKeepsHerLevel) {
    const struct {
        bool owned;
        int level;
        int recruits;
    } cases[] = {{false, 0, 1}, {true, 7, 0}};
    // A guide who is not owned joins at level 0 and counts as one recruit; one owned at level 7
    // stays at 7 and adds none.
    for (const auto& [owned, level, recruits] : cases) {
        SCOPED_TRACE(owned);
        Saves::AfterTheTutorial();
        Prefs::DeleteKey(Key::TrainingTyutorealFlg(GuideId::GuidesSecret));
        Prefs::SetInt(Key::ClearTogijyouRankID, 49);
        if (owned) Prefs::SetInt(Key::PlayerLevel(kGuideUnit), level);
        // Read before the start, because the talk opens by itself once the game is home, and the
        // recruit is measured as a difference.
        const int recruitsBefore = Saved::Count(Key::GiftMissonProgress(MissionId::Recruits));
        game.Start();
        game.Wait(0.5);
        ASSERT_EQ(Guide().NowID(), GuideId::GuidesSecret);
        EXPECT_EQ(ReadToTheEnd(), 20);
        EXPECT_EQ(Saved::UnitLevel(kGuideUnit), level);
        EXPECT_EQ(Saved::Count(Key::GiftMissonProgress(MissionId::Recruits)), recruitsBefore + recruits);
        EXPECT_FALSE(GlobalParam::windowOpenFlg[GlobalParam::kMainWindow]);
        // Both cases run in one test, so the scene and the globals of the first must go before the
        // second starts its own game.
        Scene::Clear();
        GlobalParam::Reset();
    }
}

TEST_F(GuideDialogTest, AfterTheSkillsTalkTheGuidePointsAtAUnitUntilOneIsTapped) {
    StartAtHome({GuideId::Skills});
    Press("HomeControoler.OpenDungeonSelectWindow");
    Press("DungeonPlate.GameStartButton:0");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle" && GlobalParam::nowStep == STEP::GAME; }, 10));
    Guide().CallShowText(GuideId::Skills);
    EXPECT_EQ(GlobalParam::nowStep, STEP::TYUTOREAL);
    EXPECT_FALSE(CanPress("GameControoler.GameSpeedButton")) << "the speed button is open under a talk";
    ReadToTheEnd();
    EXPECT_EQ(GlobalParam::nowStep, STEP::GAME);
    EXPECT_EQ(Time::Scale(), GlobalParam::gameSpeed);
    EXPECT_TRUE(Guide().IsHandShown(0));
    Press("CharaWindow.SkillButton:0");
    EXPECT_FALSE(Guide().IsHandShown(0));
}

TEST_F(GuideDialogTest, EveryBattleTalkOpensWithItsTitleInEveryLanguage) {
    StartAtHome();
    Press("HomeControoler.OpenDungeonSelectWindow");
    Press("DungeonPlate.GameStartButton:0");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle" && GlobalParam::nowStep == STEP::GAME; }, 10));
    for (int language = 0; language < kLanguageCount; ++language) {
        GlobalParam::langage = language;
        // EnemyBreak is left out, since it opens only where the language has pages for it. The
        // talks listed are all marked as seen here and still open: CallShowText itself doesn't
        // refuse a talk for having been told.
        for (const int talk : {GuideId::BattleBasics, GuideId::Skills, GuideId::ElementCoins, GuideId::EnemySkills,
                               GuideId::SlotStarted, GuideId::BurstReady, GuideId::AutoMode, GuideId::Elements,
                               GuideId::TreasuryBattle, GuideId::BonusTarget, GuideId::DemoStart}) {
            SCOPED_TRACE(fmt::format("talk {} in {}", talk, kLanguageCodes[language]));
            Guide().CallShowText(talk);
            ASSERT_TRUE(Guide().IsOpen());
            game.Wait(0.1);
            EXPECT_TRUE(Shows(GuideTexts::TalkTitle(talk)));
            ExpectAllTextsFit();
            // An open talk would make the next call be dropped, so each is closed before the
            // following one is asked for.
            Guide().CloseTyutorealList();
        }
    }
}

}  // namespace
