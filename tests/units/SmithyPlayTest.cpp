/*
 * Plays the smithy through its buttons in a running game, then compares the saved values and the
 * texts on screen. Each test starts from the save that SetUp lays down, and OpenSmithyWith adds
 * the stock before it starts the game and opens the smithy. What a press does is read back from
 * Prefs, so a screen that shows the right text over a wrong save still fails.
 */
#include "support/GameTest.h"
#include "support/Saves.h"

#include "platform/render/Screen.h"
#include "state/Wallet.h"
#include "state/text/LocaraizeText.h"

namespace {

class SmithyPlay : public GameTest {
protected:
    void SetUp() override { Saves::AfterTheTutorial(); }

    void OpenSmithyWith(int stones, int materials) {
        Prefs::SetInt(Key::OrbGatyaPoint, stones);
        for (const int upgrade : {21, 25}) Prefs::SetInt(Key::MusouPower(upgrade), 1);
        for (int material = 0; material < 4; ++material) Prefs::SetInt(Key::HaveBuildItem(material), materials);
        game.Start();
        game.Wait(1);
        Press("HomeControoler.OpenBlackSmithWindow");
    }
};

// One accessory costs 100 stones: 150 leave 50, and 50 are too few for the next. The save is
// checked before the three seconds of waiting, because the accessory must be stored while its
// reveal is still running.
TEST_F(SmithyPlay, StonesForgeAnAccessoryThatIsStoredBeforeItIsShown) {
    OpenSmithyWith(150, 0);
    Press("BlackSmithWindow.GetAccesaryButton", 0.2);
    EXPECT_EQ(Wallet::Stock(Key::OrbGatyaPoint), 50);
    EXPECT_TRUE(Prefs::HasKey(Key::OrbData(0)));
    game.Wait(3);
    EXPECT_FALSE(CanPress("BlackSmithWindow.GetOrbButton")) << "50 stones buy no second one";
    Press("BlackSmithWindow.CloseGetOrbWindow");

    Press("BlackSmithWindow.GetAccesaryButton");
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::NotEnoughMagicStones)));
    EXPECT_FALSE(Prefs::HasKey(Key::OrbData(1)));
    EXPECT_EQ(Wallet::Stock(Key::OrbGatyaPoint), 50);
}

TEST_F(SmithyPlay, NoStonesAreTakenWhenNoAccessoryFits) {
    // Fills each slot that can hold an accessory. The 300 stones would pay for one, so the refusal
    // can only come from the lack of room.
    for (int slot = 0; slot < GlobalParam::haveMaxOrbNum; ++slot) Prefs::SetString(Key::OrbData(slot), "1:1:10:0:");
    OpenSmithyWith(300, 0);
    Press("BlackSmithWindow.GetAccesaryButton");
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::CannotCarryAccessories)));
    EXPECT_EQ(Wallet::Stock(Key::OrbGatyaPoint), 300);
}

TEST_F(SmithyPlay, AGearIsStrengthenedAndWornThroughItsWindow) {
    OpenSmithyWith(0, 2);
    Press("BlackSmithWindow.OpenGiarWindow");
    Press("GiarIcon.EquipeButton:1");
    EXPECT_EQ(Prefs::GetInt(Key::EquipeGiar(0, 0)), 1);
    Press("GiarIcon.KyoukaButton:1");
    Press("GiaKyoukaWindow.DoButton");
    EXPECT_EQ(Saved::GiarLevel(1), 1);
    // The first level takes 2 of material 0, which uses up the stock of 2, so the second attempt
    // below fails and leaves the level at 1.
    EXPECT_EQ(Wallet::Stock(Key::HaveBuildItem(0)), 0);
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::NewGearUnlocked)));

    Press("GiarIcon.KyoukaButton:1");
    Press("GiaKyoukaWindow.DoButton");
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::NotEnoughMaterials)));
    EXPECT_EQ(Saved::GiarLevel(1), 1);
}

// A taller phone gives the forge the extra height: the trades' cards keep their place above the bottom of the screen.
TEST_F(SmithyPlay, OnATallPhoneTheForgeGrowsAndTheCardsKeepTheirPlace) {
    // Gives a control's height above the bottom edge in layout units, so that screens of different
    // heights compare. At a window height of 960, y 760 and 2 pixels per unit it is 100. A control
    // that is not found gives -1, which the ASSERT_GT below catches for the dismantle card.
    const auto aboveBottom = [this](std::string_view control) {
        const std::optional<Vec2> at = game.Find(control);
        return at ? (static_cast<float>(Screen::WindowSize().y) - at->y) / Screen::PixelsPerUnit() : -1.f;
    };
    OpenSmithyWith(0, 0);
    game.Wait(1);
    const float dismantle = aboveBottom("HomeControoler.OpenSellWindow");
    const float forge = aboveBottom("BlackSmithWindow.GetAccesaryButton");
    ASSERT_GT(dismantle, 0);

    Screen::Resize(540, 1170);
    // The restart makes the game lay itself out at the new size. The upgrades are kept in the
    // save, so only the window has to be opened again.
    KillAndRestart();
    game.Wait(1);
    Press("HomeControoler.OpenBlackSmithWindow", 1);
    EXPECT_NEAR(aboveBottom("HomeControoler.OpenSellWindow"), dismantle, 1);
    EXPECT_NEAR(aboveBottom("BlackSmithWindow.GetAccesaryButton"), forge, 1);
}

}  // namespace
