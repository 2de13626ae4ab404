// What the lists show, and how many cells they keep.
#include "UnitsFixture.h"
#include "platform/ui/Placement.h"
#include "units/items/MaterialPlate.h"

namespace {

// The strengthening list, with every weapon, is a developer's window.
class Lists : public UnitsTest {
protected:
    Lists() : UnitsTest({.debug = true}) {}
};

int ShownCells() {
    int cells = 0;
    ui::WalkCanvases([&cells](GameObject& object, const ui::Placement&) {
        if (object.Get<MaterialPlate>()) ++cells;
    });
    return cells;
}

TEST_F(Lists, AListOfThreeHundredItemsKeepsAScreenfulOfCells) {
    for (int slot = 0; slot < 300; ++slot) PutItem(slot, {.ID = slot % 19, .ATK = 100 + slot, .rearty = slot % 6});
    Start();
    Press("HomeControoler.OpenKyoukaWindow:0");
    for (int drag = 0; drag < 80; ++drag) {
        game.Drag({270, 800}, {270, 250});
        EXPECT_LT(ShownCells(), 12);
    }
    // The weakest is last under the first sort order.
    EXPECT_TRUE(Shows("Iron Sword"));
    ExpectAllTextsFit();
}

TEST_F(Lists, AnEmptyListSaysSo) {
    for (const int slot : {kSword, kBow}) Prefs::DeleteKey(Key::ItemData(slot));
    Start();
    Press("HomeControoler.OpenKyoukaWindow:0");
    EXPECT_TRUE(Shows("No equipment to show here"));
}

TEST_F(Lists, EveryUnitWindowFitsItsTexts) {
    Start();
    Press("HomeControoler.OpenUnitChangeWindow:0");
    ExpectAllTextsFit();
    Press("UnitListWindow.ModeChangeButton");
    ExpectAllTextsFit();
    Press("UnitListWindow.CloseWindow");
    OpenDetail(kKatia);
    ExpectAllTextsFit();
    Press("WeaponLevelUpWindow.MaterialChangeButton:1");
    ExpectAllTextsFit();
}

}  // namespace
