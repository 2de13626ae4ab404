/*
 * Drives panels that these tests reach with the game started in debug mode: the purchase of power
 * seals and the notice of the test version. Presses go through the real buttons, and the results
 * are read from GlobalParam and the save. SetUp writes a played save but leaves the start to each
 * test, so that a test can change the save before the game reads it.
 */
#include <gtest/gtest.h>

#include "home/beta/BetaArrartWindow.h"
#include "platform/app/App.h"
#include "state/GetState.h"
#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class DeveloperPanelsTest : public GameTest {
protected:
    DeveloperPanelsTest() : GameTest({.debug = true}) {}

    void SetUp() override {
        Saves::AfterTheTutorial();
        Prefs::SetInt(Key::LastClearArea, 3);
    }
};

TEST_F(DeveloperPanelsTest, PowerSealsCostTheirPriceToTheLastCoinAndNotOneMore) {
    const int price = GetState::GetMusouPowerBuyGold();
    const int points = GetState::GetMusouPowerBuyPoint();
    // One coin short of the price, the nearest amount that must be refused without taking
    // anything.
    Prefs::SetString(Key::HaveGold, std::to_string(price - 1));
    game.Start();
    game.Wait(0.5);
    Press("HomeControoler.OpenGetUnitWindow");
    Press("HomeControoler.OpenMusouPowerBuyWindow");
    Press("HomeControoler.YesButton");
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::NotEnoughGold)));
    EXPECT_EQ(GlobalParam::haveGold, price - 1);
    EXPECT_EQ(Prefs::GetInt(Key::BattlePoints), 0);

    // The refusal left the question open, so the same button is pressed again, now with exactly
    // the price, which must come down to 0.
    GlobalParam::haveGold = price;
    Press("HomeControoler.YesButton");
    EXPECT_EQ(GlobalParam::haveGold, 0);
    EXPECT_EQ(Prefs::GetInt(Key::BattlePoints), points);
    EXPECT_EQ(Prefs::GetInt(Key::BuyMusouCount), 1);
    game.Wait(1.5);
    Press("HomeControoler.CloseShopKeeperPanel");
    EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow"));
}

TEST_F(DeveloperPanelsTest, DecliningTheTestVersionNeverThrowsAwayAPlayedSave) {
    game.Start();
    game.Wait(0.5);
    Press("BetaArrartWindow.Show");
    // The notice stops game time, yet its buttons have to keep working at scale 0.
    EXPECT_EQ(Time::Scale(), 0);
    Press("BetaArrartWindow.NGButton");
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_TRUE(Saved::Flag(Key::GameDataInstance));
}

TEST_F(DeveloperPanelsTest, DecliningOnAnUnplayedSaveBeginsANewOneNextTime) {
    // No cleared area and no finished demo make the save count as unplayed. Declining then drops
    // the flag that marks the save as set up, which the test before requires to stay.
    Prefs::DeleteKey(Key::LastClearArea);
    Saved::SetFlag(Key::DemoEndFlg, false);
    game.Start();
    game.Wait(0.5);
    Press("BetaArrartWindow.Show");
    Press("BetaArrartWindow.NGButton");
    EXPECT_FALSE(Saved::Flag(Key::GameDataInstance));
}

}  // namespace
