/*
 * Drives the settings window as a player would and checks that each choice works at once, is
 * stored, and comes back after a restart. The fixture starts from a save past the tutorial and
 * leaves the window open, so a test can press its buttons straight away. Several tests also watch
 * MainWindowLock, the hold that an open window keeps on the town's menu: it must last while the
 * settings are open and be gone once they close.
 */
#include <gtest/gtest.h>

#include "home/WindowLocks.h"
#include "platform/device/Device.h"
#include "platform/scene/Time.h"
#include "state/Links.h"
#include "state/Saved.h"
#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class SettingsTest : public GameTest {
protected:
    void SetUp() override {
        Saves::AfterTheTutorial();
        game.Start();
        OpenSettings();
    }

    void OpenSettings() {
        game.Wait(0.6);
        Press("HomeControoler.OpenSettingWindow");
    }

    // A restart brings back the town with its windows closed, so the settings are opened again
    // before a test looks for their words or buttons.
    void Restart() {
        KillAndRestart();
        OpenSettings();
    }
};

TEST_F(SettingsTest, EachSettingTakesEffectAndSurvivesARestart) {
    Press("SettingWindow.BGMVolNuinas");
    Press("SettingWindow.BGMVolNuinas");
    Press("SettingWindow.SEVolPlus");
    Press("SettingWindow.FPS60Button");
    Press("SettingWindow.CameraShakeButton");
    Press("SettingWindow.SkillEffButton");
    Press("SettingWindow.TextShowButton");
    Press("SettingWindow.SafeAreaButton");
    Press("SettingWindow.GraficSettingButton");
    Press("SettingWindow.AutoItemSellButton");
    Press("SoundController.SoundSwich");
    // Checked on both sides of the restart: here it shows that the press took effect at once,
    // below that the choice was stored.
    EXPECT_EQ(Time::FrameRate(), 60);

    Restart();
    // Two presses down leave the music at 80, while the effects stand at 100 after their press up.
    EXPECT_FLOAT_EQ(Saved::Volume(Key::BGMVol), 80);
    EXPECT_FLOAT_EQ(Saved::Volume(Key::SEVol), 100);
    EXPECT_EQ(Time::FrameRate(), 60);
    EXPECT_TRUE(GlobalParam::camerashakeFlg);
    for (const auto key : {Key::SkillEffCutFlg, Key::TextDontShowFlg, Key::SafeAreaFlg, Key::GraficSetting})
        EXPECT_TRUE(Saved::Flag(key)) << key;
    // One press moves the choice from selling nothing to 0, the lowest rarity. Since 0 is a real
    // choice, it must not be read as unset.
    EXPECT_EQ(Saved::AutoItemSellRarity(), 0);
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::AutoSellCommon))) << "the stored choice in the player's words";
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::PerformanceLowLoad)));
    EXPECT_FALSE(GlobalParam::audioFlg);
    EXPECT_EQ(Prefs::GetString(Key::Sound), "Off");
}

// A press shows the button's own words, in English outside Japanese; a fresh start shows the translated row.
TEST_F(SettingsTest, AutoSellShowsItsOwnWordsOnAPressAndTheTranslatedRowAfterAStart) {
    Press("SettingWindow.LangageButton:" + std::to_string(LanguageIndex::Korean), 1);
    // Written before the window is opened again, so the cycle starts from kNone and the first
    // press gives 0.
    Prefs::SetInt(Key::AutoItemSellRearty, kNone);
    OpenSettings();
    const struct {
        int rarity;
        const char* shown;
    } presses[] = {{0, "COMMON only"}, {1, "To UNCOMMON"}, {2, "To RARE"}, {3, "To S.RARE"}, {kNone, "Do not sell"}};
    // The choice climbs from 0 to 3 and then returns to kNone. The language is Korean throughout,
    // yet the words expected after a press are the English ones.
    for (const auto& press : presses) {
        Press("SettingWindow.AutoItemSellButton");
        ASSERT_EQ(Saved::AutoItemSellRarity(), press.rarity);
        EXPECT_TRUE(Shows(press.shown)) << press.shown;
    }
    // The sixth press wraps from kNone to 0 again, so the restart has a stored choice whose
    // translated row can be checked.
    Press("SettingWindow.AutoItemSellButton");
    Restart();
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::AutoSellCommon)));
}

TEST_F(SettingsTest, AnotherLanguageRebuildsTheTownInItAndStays) {
    Press("SettingWindow.LangageButton:2", 1);
    EXPECT_EQ(GlobalParam::langage, LanguageIndex::Korean);
    // Choosing a language rebuilds the town while the settings are open; a lock left over from the
    // old window would leave the new menu dead.
    EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow")) << "the window's lock outlived the language";
    EXPECT_TRUE(Shows(LocaraizeText::Label("home.dungeon")));
    Restart();
    EXPECT_EQ(GlobalParam::langage, LanguageIndex::Korean);
}

TEST_F(SettingsTest, TheReviewPanelLeadsToTheStoreAndBackToTheSettings) {
    // Drops links opened earlier, so that the comparison below sees only the store page.
    Device::TakeOpenedLinks();
    // Scrolls the settings list to bring the review button within reach.
    game.Drag({270, 700}, {270, 100});
    Press("ScialWindow.ShowReviewWindow");
    EXPECT_TRUE(Saved::Flag(Key::ReviewWindowFlg));
    Press("ScialWindow.ReviewWebJump");
    EXPECT_EQ(Device::TakeOpenedLinks(), std::vector{Links::Get("storePage")});
    Press("ScialWindow.CloseReviewButton");
    EXPECT_TRUE(MainWindowLock()) << "the settings under the panel lost their hold on the menu";
}

// The panel lets go of the menu a moment after it hides; the settings may be closed before or after that.
TEST_F(SettingsTest, ClosingTheSettingsAfterTheReviewPanelFreesTheTownWhateverTheMoment) {
    // The two gaps fall on either side of the panel's delayed release: after 0.05 seconds it is
    // still to come when the settings close, after 0.5 it has already happened.
    for (const double gap : {0.05, 0.5}) {
        game.Drag({270, 700}, {270, 100});
        Press("ScialWindow.ShowReviewWindow");
        Press("ScialWindow.CloseReviewButton", gap);
        Press("HomeControoler.CloseSettingWindow", 1);
        EXPECT_FALSE(MainWindowLock()) << gap;
        // Opening a window is the real proof that the menu is free, beyond what the lock itself
        // reports.
        Press("HomeControoler.OpenPartyWindow");
        ASSERT_TRUE(CanPress("HomeControoler.ClosePartyWindow")) << "the party ignored a tap, " << gap;
        Press("HomeControoler.ClosePartyWindow");
        // Opens the settings again so that the next gap starts from the same state.
        OpenSettings();
    }
}

TEST_F(SettingsTest, VolumesStopAtTheirEnds) {
    // More presses than the range needs: those made at the end must leave the volume there,
    // neither below 0 nor above 100.
    for (int press = 0; press < 12; ++press) Press("SettingWindow.SEVolNuinas", 0.1);
    EXPECT_FLOAT_EQ(Saved::Volume(Key::SEVol), 0);
    for (int press = 0; press < 12; ++press) Press("SettingWindow.BGMVolPlus", 0.1);
    EXPECT_FLOAT_EQ(Saved::Volume(Key::BGMVol), 100);
}

}  // namespace
