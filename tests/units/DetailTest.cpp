// Levelling a unit, its milestones and its reset.
#include "UnitsFixture.h"
#include "data/PlayerData.h"
#include "data/UnitPlacement.h"
#include "data/ids/GuideId.h"
#include "data/ids/Upgrade.h"
#include "guide/TyutorealControoler.h"
#include "home/HomeControoler.h"
#include "platform/ui/Image.h"
#include "state/GetState.h"
#include "state/text/LocaraizeText.h"
#include "units/detail/WeaponLevelUpWindow.h"

namespace {

using Detail = UnitsTest;

// Reads the saved amount afresh on each call, so a test has to keep the earlier value itself to
// compare with.
int64_t Gold() {
    return Saved::BigCount(Key::HaveGold);
}

// The shown pictures of a unit below an object, in drawing order.
void CollectPictures(const GameObject& object, const Sprite& picture, std::vector<const GameObject*>& found) {
    // A hidden object is not counted, but its children are still visited. A parent is added before
    // its children, which gives the drawing order that the placement test relies on.
    const auto* image = object.Get<ui::Image>();
    if (object.IsShown() && image && image->sprite == picture) found.push_back(&object);
    for (const GameObject* child : object.Children()) CollectPictures(*child, picture, found);
}

// Katia starts at stored level 3, so one press pays the price at index 3 and brings her to 4,
// where the milestone lies.
TEST_F(Detail, LevelsThroughAMilestoneAndTheResetTakesItBackAndRefundsTheGold) {
    Start();
    OpenDetail(kKatia);
    const int64_t before = Gold();
    Press("WeaponLevelUpWindow.DoLevelUp");
    EXPECT_EQ(Saved::UnitLevel(kKatia), 4);
    EXPECT_EQ(Gold(), before - PlayerData::LevelUpNeedGoldData[3]);
    // Katia's first milestone is fire HP, which also raises light and dark HP.
    EXPECT_EQ(Saved::UpgradeLevel(Upgrade::FireHp), 1);
    EXPECT_EQ(Saved::UpgradeLevel(Upgrade::DarkHp), 1);

    Press("WeaponLevelUpWindow.LevelReset");
    Press("YesNoButtonControoler.Button1");
    EXPECT_EQ(Saved::UnitLevel(kKatia), 0);
    EXPECT_EQ(Saved::UpgradeLevel(Upgrade::FireHp), 0);
    EXPECT_EQ(Saved::UpgradeLevel(Upgrade::DarkHp), 0);
    // The refund covers levels 0 to 3, also the three that she had before the test. The price just
    // paid cancels out, so the gold ends at its first amount plus the prices at indexes 0, 1 and
    // 2.
    int64_t paid = 0;
    for (int level = 0; level < 4; ++level) paid += PlayerData::LevelUpNeedGoldData[level];
    EXPECT_EQ(Gold(), before - PlayerData::LevelUpNeedGoldData[3] + paid);
    EXPECT_TRUE(Shows("level has been reset"));
}

// Both refusals must leave the gold as it was. The first has too little gold below the cap, the
// second has plenty of gold at the cap, so each message can have only its own cause.
TEST_F(Detail, RefusesALevelWithoutTheGoldOrAboveTheCap) {
    Saved::SetBigCount(Key::HaveGold, 10);
    Start();
    OpenDetail(kKatia);
    Press("WeaponLevelUpWindow.DoLevelUp");
    EXPECT_TRUE(Shows("Not enough Gold"));
    EXPECT_EQ(Saved::UnitLevel(kKatia), 3);
    EXPECT_EQ(Gold(), 10);

    // The level changes in the save while the window is open, so the window is closed and opened
    // again before its button is read.
    Prefs::SetInt(Key::PlayerLevel(kKatia), GetState::GetUnitMaxLevel(kKatia));
    Saved::SetBigCount(Key::HaveGold, 1'000'000);
    // Closing leads back to the list.
    Press("HomeControoler.CloseUnitDetealWindow");
    Press("UnitIcon.Button:" + std::to_string(kKatia));
    EXPECT_TRUE(Shows("Max Level")) << "the button names the cap, not a price";
    Press("WeaponLevelUpWindow.DoLevelUp");
    EXPECT_TRUE(Shows("Level cap reached"));
    EXPECT_EQ(Gold(), 1'000'000);
}

// With the whole level-up discount, the price times the discount no longer fits 32 bits in the last levels.
TEST_F(Detail, RefundsTheHighestLevelsAtTodaysDiscountWithoutOverflow) {
    // The upgrade level goes into the save directly. The percentage that it stands for is read
    // later through UpgradeEffect, so the test does not depend on the figure.
    constexpr int kDiscountLevels = 5;
    Prefs::SetInt(Key::MusouPower(Upgrade::LevelUpDiscount), kDiscountLevels);
    Prefs::SetInt(Key::PlayerLevel(kKatia), 99);
    Saved::SetBigCount(Key::HaveGold, 0);
    Start();
    OpenDetail(kKatia);
    Press("WeaponLevelUpWindow.LevelReset");
    Press("YesNoButtonControoler.Button1");
    const int percent = Saved::UpgradeEffect(Upgrade::LevelUpDiscount);
    int64_t refund = 0;
    // Stored level 99 has 99 paid steps, at indexes 0 to 98. The discount is rounded down for each
    // step, not once for the sum: a price of 999 at 25 percent loses 249 and gives back 750. The
    // sum is kept in 64 bits.
    for (int level = 0; level < 99; ++level) {
        const int64_t price = PlayerData::LevelUpNeedGoldData[level];
        refund += price - price * percent / 100;
    }
    EXPECT_EQ(Gold(), refund);
}

// Checks all the controls that can be reached, not a list of forbidden ones, so a new button in
// this view fails here until it is allowed by name.
TEST_F(Detail, AViewOnlyUnitOffersNothingThatChangesAnything) {
    constexpr int kStranger = 45;
    Start();
    Hub().homeControoler->unitDetealWindow->ShowUnitWindow(kStranger, WeaponLevelUpWindow::kViewOnly);
    game.Wait(0.5);
    for (const auto& control : ui::ReachableControls()) {
        // A prefix, because these buttons carry an index after the name, as in
        // "WeaponLevelUpWindow.OpenSkillwindow:1".
        EXPECT_TRUE(control.name.starts_with("WeaponLevelUpWindow.OpenSkillwindow") ||
                    control.name == "HomeControoler.CloseUnitDetealWindow")
            << control.name;
    }
    EXPECT_FALSE(Saved::OwnsUnit(kStranger));
}

// The guide's flag is cleared before the start so that the talk is still due, and the unit is put
// exactly at its cap.
TEST_F(Detail, AUnitAtItsCapBringsTheLevelCapTalkAlsoWhenOnlyLookedAt) {
    Saved::SetFlag(Key::TrainingTyutorealFlg(GuideId::LevelCap), false);
    Prefs::SetInt(Key::PlayerLevel(kFein), GetState::GetUnitMaxLevel(kFein));
    Start();
    Hub().homeControoler->unitDetealWindow->ShowUnitWindow(kFein, WeaponLevelUpWindow::kViewOnly);
    game.Wait(0.5);
    EXPECT_TRUE(Hub().tyutorealControoler->IsOpen());
    EXPECT_EQ(Hub().tyutorealControoler->NowID(), GuideId::LevelCap);
}

TEST_F(Detail, TheViewOnlyNoteTellsAnOwnedUnitFromOneStillToRecruit) {
    constexpr int kStranger = 45;
    Start();
    WeaponLevelUpWindow& detail = *Hub().homeControoler->unitDetealWindow;
    // The window is shown for the second unit without being closed in between, so the note has to
    // change with the unit.
    for (const auto& [unit, note] : {std::pair(kStranger, "units.viewOnly"), std::pair(kFein, "units.viewOnlyOwned")}) {
        detail.ShowUnitWindow(unit, WeaponLevelUpWindow::kViewOnly);
        game.Wait(0.5);
        EXPECT_TRUE(Shows(LocaraizeText::Label(note))) << unit;
    }
}

TEST_F(Detail, ThePictureAndItsEchoStandWhereThePlacementTableSays) {
    // Rows far apart: Rurika stands highest, Elne is shown smallest.
    constexpr int kRurika = 37;
    constexpr int kElne = 44;
    Start();
    WeaponLevelUpWindow& detail = *Hub().homeControoler->unitDetealWindow;
    for (const int unit : {kKatia, kRurika, kElne}) {
        detail.ShowUnitWindow(unit, WeaponLevelUpWindow::kViewOnly);
        game.Wait(0.5);
        std::vector<const GameObject*> pictures;
        CollectPictures(detail.Object(), Hub().GetSprite(unit, SpriteType::Unit), pictures);
        // An assertion that stops the test, because the two entries are indexed below.
        ASSERT_EQ(pictures.size(), 2u) << unit;
        const auto& row = TextData::DetealUnitSpriteData[unit];
        const float scale = row[PlacementCol::Scale] / 100.f;
        // The echo is drawn first and so lies behind the picture. A row with X 100, Y 200 and
        // scale 90 puts the picture at (100, 200), the echo at (165, 185), and both at scale 0.9.
        const GameObject& echo = *pictures[0];
        const GameObject& picture = *pictures[1];
        EXPECT_EQ(picture.position.x, row[PlacementCol::X]) << unit;
        EXPECT_EQ(picture.position.y, row[PlacementCol::Y]) << unit;
        EXPECT_EQ(echo.position.x, row[PlacementCol::X] + 65) << unit;
        EXPECT_EQ(echo.position.y, row[PlacementCol::Y] - 15) << unit;
        for (const GameObject* copy : pictures) {
            EXPECT_FLOAT_EQ(copy->scale.x, scale) << unit;
            EXPECT_FLOAT_EQ(copy->scale.y, scale) << unit;
        }
        EXPECT_EQ(echo.Parent(), picture.Parent()) << "both measure from the same point";
    }
}

// Katia is far below level 40 here, so the text has to list levels that are still locked.
TEST_F(Detail, TheSkillDetailDescribesEveryLevelWithItsUnlock) {
    Start();
    OpenDetail(kKatia);
    Press("WeaponLevelUpWindow.OpenSkillwindow:1");
    EXPECT_TRUE(Shows("Battle Skill"));
    EXPECT_TRUE(Shows("Unlock Level 40"));
    EXPECT_TRUE(Shows("Unlock Level 80"));
    ExpectAllTextsFit();
}

}  // namespace
