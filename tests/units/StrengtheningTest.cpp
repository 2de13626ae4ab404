// Stone strengthening, special powers and the deck level, whose buttons only a developer's run shows.
#include "UnitsFixture.h"
#include "data/PlayerData.h"
#include "data/ids/Upgrade.h"
#include "platform/ui/Inspection.h"
#include "units/items/EpuipeYesNoWindow.h"

namespace {

class Developer : public UnitsTest {
protected:
    // The debug option goes through the fixture to the game's driver, and each test below inherits
    // it.
    Developer() : UnitsTest({.debug = true}) {}
};

TEST(StoneTier, FollowsTheStepCount) {
    // Both ends of each tier are listed: steps 0 to 3 take tier 0, 4 to 6 tier 1, 7 and 8 tier 2.
    // From step 9 on there is no stone, which is kNone.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {8, 2}, {9, kNone}, {14, kNone}};
    for (const auto& [step, tier] : cases) EXPECT_EQ(EpuipeYesNoWindow::StoneTier(step), tier) << step;
}

TEST_F(Developer, AStoneGrowsTheStoredStatsAndIsSpent) {
    Prefs::SetInt(Key::KyoukaItem(0), 1);
    Start();
    Press("HomeControoler.OpenKyoukaWindow:0");
    Press("MaterialPlate.StoneButton:" + std::to_string(kSword));
    Press("EpuipeYesNoWindow.YesButton");
    EXPECT_EQ(Item(kSword).ATK, 128);  // trunc(120 x 1.062 + 1)
    // The formula's + 1 must not reach a stat of 0, or a sword would gain defence from nothing.
    EXPECT_EQ(Item(kSword).DEF, 0);
    EXPECT_EQ(Item(kSword).kyoukakaisuu, 1);
    EXPECT_EQ(Prefs::GetInt(Key::KyoukaItem(0)), 0);

    // The only stone is gone, so the press is answered with a toast and the step count stays at 1.
    Press("MaterialPlate.StoneButton:" + std::to_string(kSword));
    EXPECT_TRUE(Shows("Not enough materials"));
    EXPECT_EQ(Item(kSword).kyoukakaisuu, 1);
}

// What a row of the topmost window reads beside its title: the list below has rows of the same names.
std::string ValueBeside(std::string_view title) {
    // Searches from the end, where the topmost window's texts stand, so its row is found before a
    // row of the same name in the list below. The start at size - 2 keeps i + 1 inside the list.
    // std::ssize is signed, so with fewer than two texts the start is negative and the loop does
    // not run.
    const auto texts = ui::VisibleTexts();
    for (int i = std::ssize(texts) - 2; i >= 0; --i) {
        if (texts[i].text == title) return texts[i + 1].text;
    }
    // A missing title gives an empty text, which matches none of the expected values.
    return "";
}

TEST_F(Developer, TheStoneConfirmationShowsEveryStatBeforeItIsSpent) {
    // Replaces the fixture's sword with one that has HP and the other shown values, before the
    // game starts. Attack range and speed appear without a difference, since the stone does not
    // raise them.
    PutItem(kSword, {.ID = 4, .ATK = 120, .DEF = 0, .HP = 30, .totalParam = 3, .param3 = 7, .rearty = 3});
    Prefs::SetInt(Key::KyoukaItem(0), 1);
    Start();
    Press("HomeControoler.OpenKyoukaWindow:0");
    Press("MaterialPlate.StoneButton:" + std::to_string(kSword));
    EXPECT_EQ(ValueBeside("ATK"), "128 (+8)");
    EXPECT_EQ(ValueBeside("DEF"), "0") << "a stat of 0 stays 0, with no difference";
    EXPECT_EQ(ValueBeside("HP"), "35 (+5)");
    EXPECT_EQ(ValueBeside("Attack Range"), "3");
    EXPECT_EQ(ValueBeside("Attack Speed"), "7");
    ExpectAllTextsFit();
    EXPECT_EQ(Prefs::GetInt(Key::KyoukaItem(0)), 1) << "only Yes spends the stone";
}

TEST_F(Developer, UnlocksSpecialPowersInOrderAndNeverASlotWithoutOne) {
    constexpr int kLilica = 31;  // one power, in slot 0
    Saved::AddUnit(kLilica);
    // The power costs 10 points, so 14 leave 4.
    Prefs::SetInt(Key::SpecialPowerPoint, 14);
    Start();
    OpenDetail(kLilica);
    Press("WeaponLevelUpWindow.OpenSpecialWindow");
    Press("SpecialWindow.GetSpecialButton:0");
    EXPECT_EQ(Prefs::GetInt(Key::SpesialPower(0, kLilica)), 1);
    EXPECT_EQ(Prefs::GetInt(Key::SpecialPowerPoint), 4);
    EXPECT_FALSE(CanPress("SpecialWindow.GetSpecialButton:1"));
}

TEST_F(Developer, TheDeckLevelStopsWhereItsPriceTableEnds) {
    Prefs::SetInt(Key::MusouPower(Upgrade::LevelCap), 2);
    // Rows are counted from 0, so a level equal to the number of rows has no price of its own. The
    // press must end in the toast and leave the fixture's gold whole.
    Prefs::SetInt(Key::PlayerDeckLevel, PlayerData::LevelUpNeedGoldData.Rows());
    Start();
    Press("HomeControoler.OpenUnitChangeWindow:0");
    Press("UnitListWindow.DoLevelUp");
    EXPECT_TRUE(Shows("Cannot level up further"));
    EXPECT_EQ(Saved::BigCount(Key::HaveGold), 1'000'000);
}

}  // namespace
