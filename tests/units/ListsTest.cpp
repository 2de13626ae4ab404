// What the lists show, and how many cells they keep.
#include <algorithm>
#include <set>

#include "UnitsFixture.h"
#include "data/ItemData.h"
#include "data/text/TextSheet.h"
#include "platform/ui/Placement.h"
#include "state/text/LocaraizeText.h"
#include "units/items/MaterialPlate.h"

namespace {

// The strengthening list, with every weapon, is a developer's window.
class Lists : public UnitsTest {
protected:
    Lists() : UnitsTest({.debug = true}) {}
};

// Counts the item cells that exist on the canvases at this moment, not the items in the save, so
// it tells whether a list reuses its cells.
int ShownCells() {
    int cells = 0;
    ui::WalkCanvases([&cells](GameObject& object, const ui::Placement&) {
        if (object.Get<MaterialPlate>()) ++cells;
    });
    return cells;
}

TEST_F(Lists, AListOfThreeHundredItemsKeepsAScreenfulOfCells) {
    // The attack grows with the slot, so slot 0 with 100 is the weakest of all. Slot 20, for
    // example, gets ID 1, attack 120 and rarity 2.
    for (int slot = 0; slot < 300; ++slot) PutItem(slot, {.ID = slot % 19, .ATK = 100 + slot, .rearty = slot % 6});
    Start();
    Press("HomeControoler.OpenKyoukaWindow:0");
    for (int drag = 0; drag < 80; ++drag) {
        game.Drag({270, 800}, {270, 250});
        // Checked after each drag, because cells that pile up while scrolling would not show in a
        // single count at the start.
        EXPECT_LT(ShownCells(), 12);
    }
    // The weakest is last under the first sort order.
    EXPECT_TRUE(Shows("Iron Sword"));
    ExpectAllTextsFit();
}

TEST_F(Lists, AnEmptyListSaysSo) {
    // Only the two weapons are removed. This list shows weapons, so that is enough to empty it.
    for (const int slot : {kSword, kBow}) Prefs::DeleteKey(Key::ItemData(slot));
    Start();
    Press("HomeControoler.OpenKyoukaWindow:0");
    EXPECT_TRUE(Shows("No equipment to show here"));
}

// The texts are checked again after each step, since a change of mode or window replaces what is
// on the screen.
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

// Takes three ways in: from home, from the smith and from a unit's detail. After each close, a
// button that belongs to the place of origin has to be in reach.
TEST_F(Lists, ClosingReturnsToWhereTheListWasOpenedFrom) {
    Start();
    Press("HomeControoler.OpenKyoukaWindow:0");
    Press("MaterialWindow.CloseMaterialWindow");
    EXPECT_TRUE(CanPress("HomeControoler.OpenPartyWindow"));

    Press("HomeControoler.OpenBlackSmithWindow");
    Press("HomeControoler.OpenSellWindow");
    // The change of tab, like the change of mode further down, must not make the window forget
    // where it was opened from.
    Press("MaterialWindow.SellWindowChangeTabButton:3");
    Press("MaterialWindow.CloseMaterialWindow");
    EXPECT_TRUE(CanPress("HomeControoler.OpenSellWindow"));
    Press("HomeControoler.CloseBlackSmithWindow");

    OpenDetail(kKatia);
    Press("WeaponLevelUpWindow.OpenOrbEquipeWindowButton:0");
    Press("OrbWindow.WindowModeChangeButton");
    Press("OrbWindow.CloseOrbWindow");
    EXPECT_TRUE(CanPress("WeaponLevelUpWindow.DoLevelUp"));
}

// Rows of buttons give a long word the room it needs rather than breaking or shrinking it, in the windows as a
// player has them.
class Labels : public UnitsTest {};

TEST_F(Labels, ALongLabelKeepsOneLineAndItsSizeInEveryLanguage) {
    using LocaraizeText::Ui;
    const auto expectWhole = [](const std::string& label) {
        const auto texts = ui::VisibleTexts();
        const auto shown = std::ranges::find(texts, label, &ui::VisibleText::text);
        // Looks for the whole label as one text, so a label that is cut short counts as missing.
        // The assertion after it leaves only this lambda and keeps the end iterator from being
        // read.
        ASSERT_NE(shown, texts.end()) << label;
        EXPECT_EQ(shown->lines, 1u) << label;
        // A little shrinking is allowed: a label that asks for size 20 has to be shown larger than
        // 17.
        EXPECT_GT(shown->size, 0.85f * shown->askedSize) << label;
    };
    for (const int language : {LanguageIndex::Japanese, LanguageIndex::Indonesian, LanguageIndex::Korean}) {
        Prefs::SetInt(Key::Langage, language);
        Prefs::SetInt(Key::ItemMode, 0);  // the list shows equipment first
        // The language is written first and the game started again, so that the windows are built
        // in that language from the beginning.
        KillAndRestart();
        game.Wait(2);
        Press("HomeControoler.OpenBlackSmithWindow");
        Press("HomeControoler.OpenSellWindow");
        for (const int tab : {UiText::Equipment, UiText::Weapon, UiText::Armor, UiText::Accessory})
            expectWhole(Ui(tab));
        Press("MaterialWindow.CloseMaterialWindow");
        Press("HomeControoler.CloseBlackSmithWindow");

        Press("HomeControoler.OpenUnitChangeWindow:1");
        expectWhole(Ui(UiText::Equipment));
        Press("UnitListWindow.ModeChangeButton");
        expectWhole(Ui(UiText::Accessory));
        Press("UnitListWindow.CloseWindow");

        Press("HomeControoler.OpenGatyaWindow");
        expectWhole(LocaraizeText::Label("recruit.shopTab"));
    }
}

TEST_F(Lists, TheUnitListAndTheItemListShareTheirSortOrder) {
    // Both lists step the same saved number but name it differently: 0 is "Rarity: High to Low"
    // for units and "Effect: High" for items. From 7 the unit list goes to 0, and from 5, its last
    // order, the item list does the same.
    Prefs::SetInt(Key::SortNum, 7);  // no order of either list: left as built
    Start();
    Press("HomeControoler.OpenUnitChangeWindow:1");
    Press("UnitListWindow.SrotButton");
    EXPECT_EQ(Prefs::GetInt(Key::SortNum), 0);
    EXPECT_TRUE(Shows("Rarity: High to Low"));
    Press("UnitListWindow.CloseWindow");

    Prefs::SetInt(Key::SortNum, 5);
    Press("HomeControoler.OpenKyoukaWindow:0");
    EXPECT_TRUE(Shows("Level : Low"));
    Press("MaterialWindow.SortButton");
    EXPECT_EQ(Prefs::GetInt(Key::SortNum), 0);
    EXPECT_TRUE(Shows("Effect: High"));
}

// The longest line an item cell shows: a top-level name strengthened to the last step, in every language.
TEST_F(Lists, EveryItemNameFitsItsCellInEveryLanguage) {
    constexpr int kTopLevel = 99;
    constexpr int kLastStep = ItemRecord::kMaxStrengthening;
    const int items = ItemData::ItemDatas.Rows();
    // One item of each ID, each in the slot of the same number, at stored level 99 and the last
    // strengthening step.
    for (int id = 0; id < items; ++id)
        PutItem(id, {.ID = id, .ATK = 100, .Level = kTopLevel, .kyoukakaisuu = kLastStep});
    for (int language = 0; language < kLanguageCount; ++language) {
        Prefs::SetInt(Key::Langage, language);
        Prefs::SetInt(Key::ItemMode, 0);
        KillAndRestart();
        game.Wait(2);
        Press("HomeControoler.OpenBlackSmithWindow");
        Press("HomeControoler.OpenSellWindow");
        std::set<std::string> seen;
        // Ends as soon as each item has been seen, with 60 drags as the limit for a list that
        // fails to scroll.
        for (int drag = 0; drag < 60 && std::ssize(seen) < items; ++drag) {
            for (const auto& shown : ui::VisibleTexts()) {
                // Item cells are told from the other texts on the screen by this prefix.
                if (!shown.text.starts_with("Lv.")) continue;
                // The set counts a cell that is still visible after a drag only once. Two items
                // with the same text would also count once and fail the check at the end.
                seen.insert(shown.text);
                EXPECT_TRUE(shown.fits) << shown.text;
                EXPECT_EQ(shown.lines, 1u) << shown.text;
            }
            game.Drag({270, 800}, {270, 250});
        }
        EXPECT_EQ(std::ssize(seen), items) << kLanguageCodes[language];
    }
}

}  // namespace
