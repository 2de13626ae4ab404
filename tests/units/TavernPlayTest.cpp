/*
 * Plays recruiting and the forging of chests in the tavern through the screen, with their reveals
 * and animations. OpenTavernWith sets the save and gems, starts the game and opens the tavern;
 * tests that need a fuller bar or stones write them afterwards, before the press that uses them.
 * The waits matter, since many checks hold only during one stage of an animation.
 */
#include "support/GameTest.h"
#include "support/Saves.h"

#include <fmt/format.h>

#include "home/HomeControoler.h"
#include "platform/core/Random.h"
#include "state/Wallet.h"
#include "state/text/LocaraizeText.h"
#include "units/chest/GetItemEffectWindow.h"

namespace {

class TavernPlay : public GameTest {
protected:
    void OpenTavernWith(int gems) {
        // The tutorial save comes first and the gems after it, so that preparing the save cannot
        // replace them.
        Saves::AfterTheTutorial();
        Prefs::SetInt(Key::Gem, gems);
        game.Start();
        game.Wait(1);
        Press("HomeControoler.OpenGatyaWindow");
    }
};

TEST_F(TavernPlay, ATenDrawIsBookedBeforeItsRevealAndSurvivesAKill) {
    OpenTavernWith(1000);
    Press("GatyaControoler.GatyaButton:0", 0.2);
    // The reveal can still be skipped, so it is running when the game is killed. What the
    // restarted game finds must therefore have been saved before the reveal ended.
    ASSERT_TRUE(CanPress("GatyaControoler.SkippButton"));
    KillAndRestart();

    EXPECT_EQ(Prefs::GetInt(Key::Gem), 0);
    EXPECT_EQ(Prefs::GetInt(Key::GetGatyaCount), 10);
    for (const int unit : {1, 18, 32}) EXPECT_TRUE(Saved::OwnsUnit(unit)) << unit;
}

TEST_F(TavernPlay, TheRevealGoesUnitByUnitAndThenRaisesTheTavern) {
    OpenTavernWith(1000);
    // The draw adds its 1000 gems to the bar, making 1200, while the first level needs 300.
    Prefs::SetString(Key::PremiamCount, "200");
    Press("GatyaControoler.GatyaButton:0", 2);
    // The first unit is already on show, so nine presses bring up the other nine. The button then
    // reads as a return, and the press after that starts the tavern's growth.
    for (int shown = 1; shown < 10; ++shown) Press("GatyaControoler.RezokuButton", 2);
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::Return)));
    Press("GatyaControoler.RezokuButton", 3);
    EXPECT_EQ(Saved::TavernLevel(), 1);
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::RecruitmentLevelUp)));
    Press("GatyaControoler.CloseUpgreadEff");
    EXPECT_TRUE(CanPress("HomeControoler.CloseGatyaWindow"));
}

TEST_F(TavernPlay, ATapWhileTheTavernGrowsShowsItAllAndTheNextOneCloses) {
    OpenTavernWith(1000);
    Prefs::SetString(Key::PremiamCount, "200");
    Press("GatyaControoler.GatyaButton:0", 2);
    for (int shown = 1; shown < 10; ++shown) Press("GatyaControoler.RezokuButton", 2);
    // With no wait after the press, WaitUntil catches the growth as soon as its title appears,
    // before the prompt to continue is there.
    Press("GatyaControoler.RezokuButton", 0);
    ASSERT_TRUE(WaitUntil([] { return Shows(LocaraizeText::Ui(UiText::RecruitmentLevelUp)); }, 3));
    const std::string prompt = LocaraizeText::Label("recruit.tapToContinue");
    EXPECT_FALSE(Shows(prompt)) << "no tap closes the growth yet";

    // The first tap only finishes the animation: the title stays and the prompt appears. The
    // second tap closes it.
    Press("GatyaControoler.CloseUpgreadEff", 0.1);
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::RecruitmentLevelUp)));
    EXPECT_TRUE(Shows(prompt));
    Press("GatyaControoler.CloseUpgreadEff");
    EXPECT_TRUE(CanPress("HomeControoler.CloseGatyaWindow"));
}

TEST_F(TavernPlay, ShortGemsAreToldAndChangeNothing) {
    OpenTavernWith(99);
    // A single draw costs 100, one gem more than there is.
    Press("GatyaControoler.GatyaButton:1");
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::NotEnoughGems)));
    EXPECT_EQ(Prefs::GetInt(Key::Gem), 99);
    EXPECT_EQ(Prefs::GetInt(Key::GetGatyaCount), 0);
    EXPECT_FALSE(CanPress("GatyaControoler.RezokuButton"));
}

TEST_F(TavernPlay, ClosingDuringTheForgeStopsItsHammer) {
    OpenTavernWith(0);
    Prefs::SetInt(Key::OrbGatyaPoint, 100);
    Press("GatyaControoler.GetOrbButton", 0.5);
    EXPECT_EQ(Wallet::Stock(Key::OrbGatyaPoint), 0);
    EXPECT_TRUE(Prefs::HasKey(Key::OrbData(0)));
    // Hides the window itself half a second into the forging. The payment and the accessory are
    // already saved, so only the pending hammer call has to end with it.
    Hub().homeControoler->getItemEffectWindow->SetActive(false);
    game.Wait(1);
    EXPECT_FALSE(Hub().homeControoler->getItemEffectWindow->IsInvoking("ShowKajiya"));
}

TEST_F(TavernPlay, EachChestIsHammeredAndOpensInTheLookOfItsLevel) {
    OpenTavernWith(0);
    Prefs::SetInt(Key::OrbGatyaPoint, 400);
    // Warnings are compared with the count before the loop, so those logged while the game started
    // do not matter.
    const int warnings = Log::Count(Log::Level::Warning);
    // The lowest roll of each level, 0 to 3.
    for (const auto& [roll, level] : {std::pair(0, 0), {55, 1}, {85, 2}, {98, 3}}) {
        Random::Script({double(roll)});
        Press("GatyaControoler.GetOrbButton", 0.05);
        EXPECT_TRUE(ShowsPicture(fmt::format("Ui/Chest_{}", level))) << roll;
        // The chest goes through three pictures in order: closed, struck by the hammer, then open.
        // Each wait has a limit, so a stage that never comes fails the test instead of hanging it.
        EXPECT_TRUE(WaitUntil([&] { return ShowsPicture(fmt::format("Ui/ChestStruck_{}", level)); }, 0.5)) << roll;
        EXPECT_TRUE(ShowsPicture("Ui/Hammer"));
        ASSERT_TRUE(WaitUntil([this] { return CanPress("GatyaControoler.CloseGetOrbWindow"); }, 3));
        EXPECT_TRUE(ShowsPicture(fmt::format("Ui/ChestOpen_{}", level))) << roll;
        EXPECT_FALSE(ShowsPicture("Ui/Hammer")) << "the hammer rests once the chest is open";
    }
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings) << "a chest picture is missing";
}

}  // namespace
