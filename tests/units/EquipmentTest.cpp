// Equipping, strengthening, protecting and dismantling.
#include "UnitsFixture.h"
#include "data/ItemData.h"
#include "data/ids/MaterialKind.h"
#include "data/ids/Upgrade.h"
#include "state/text/LocaraizeText.h"

namespace {

using Equipment = UnitsTest;

// The saved count of a material, read anew each time.
int Stock(int material) {
    return Prefs::GetInt(Key::HaveBuildItem(material));
}

TEST_F(Equipment, EquipsAWeaponAndStrengthensItWithMaterials) {
    // Enough for the first step, which takes 50, but not for the second: 10 are left, and the
    // refusal must not touch them.
    Prefs::SetInt(Key::HaveBuildItem(MaterialKind::Stone), 60);
    Start();
    OpenDetail(kKatia);
    Press("WeaponLevelUpWindow.MaterialChangeButton:0");
    // A bow does not fit a swordswoman.
    EXPECT_FALSE(CanPress("MaterialPlate.Button:" + std::to_string(kBow)));
    Press("MaterialPlate.Button:" + std::to_string(kSword));
    EXPECT_EQ(Saved::WornItem(0, kKatia), kSword);
    EXPECT_TRUE(Shows("Unit Details"));

    // The same slot button now leads to a list with the worn sword in it, whose plate goes by
    // "equipped" instead of a slot number.
    Press("WeaponLevelUpWindow.MaterialChangeButton:0");
    Press("MaterialPlate.KyoukaButton:equipped");
    Press("ItemKyoukaWindow.DoButton");
    EXPECT_EQ(Item(kSword).kyoukakaisuu, 1);
    EXPECT_EQ(Item(kSword).ATK, 120);  // what it gives grows; what is stored stays
    EXPECT_EQ(Stock(MaterialKind::Stone), 60 - ItemData::KyoukaSozaiDatas[0].At(RecipeCol::Amount, 0));

    // The next step costs more than is left.
    Press("MaterialPlate.KyoukaButton:equipped");
    // The press is accepted and answered with a message. The step count and the stones stay as
    // they were after the first step.
    Press("ItemKyoukaWindow.DoButton");
    EXPECT_TRUE(Shows("Not enough materials"));
    EXPECT_EQ(Item(kSword).kyoukakaisuu, 1);
    EXPECT_EQ(Stock(MaterialKind::Stone), 10);
}

TEST_F(Equipment, AProtectedItemStaysAndAnUnprotectedOneIsDismantledForStones) {
    Start();
    OpenDetail(kFein);
    Press("WeaponLevelUpWindow.MaterialChangeButton:0");
    // Switches the list from equipping to dismantling. From here on a press on an item's plate
    // breaks it up instead of putting it on.
    Press("MaterialWindow.WindowModeChangeButton");
    const std::string bow = std::to_string(kBow);
    Press("MaterialPlate.ProtectionButton:" + bow);
    EXPECT_EQ(Prefs::GetInt(Key::ProtectionItem(kBow)), 1);
    EXPECT_FALSE(CanPress("MaterialPlate.Button:" + bow));
    EXPECT_TRUE(Prefs::HasKey(Key::ItemData(kBow)));

    Press("MaterialPlate.ProtectionButton:" + bow);
    // Lifting the protection removes the key rather than storing 0, so HasKey is the right
    // question here, not the value.
    EXPECT_FALSE(Prefs::HasKey(Key::ProtectionItem(kBow)));
    Press("MaterialPlate.Button:" + bow);
    EXPECT_FALSE(Prefs::HasKey(Key::ItemData(kBow)));
    // A rarity-5 item adds 25 of the rarer stone to what its strengthening count gives back.
    const auto& yield = ItemData::ItemBreakDatas[0];
    // Row 0 is for an item that was never strengthened. Comparing the whole stock works because no
    // stones were granted before.
    EXPECT_EQ(Stock(MaterialKind::Stone), yield[ItemBreakCol::Stones]);
    EXPECT_EQ(Stock(MaterialKind::RareStone), yield[ItemBreakCol::RareStones] + 25);
    // Back to equipping, and closing leads to the unit again.
    Press("MaterialWindow.WindowModeChangeButton");
    Press("MaterialWindow.CloseMaterialWindow");
    EXPECT_TRUE(Shows("Unit Details"));
}

// Katia is served first and gets the sword and the armour. The other unit must then end with two
// empty slots, not with items taken from her.
TEST_F(Equipment, AutoEquipGivesEachItemToTheFirstUnitThatWantsIt) {
    Start();
    OpenDetail(kKatia);
    Press("WeaponLevelUpWindow.AutoEquipeButton");
    EXPECT_EQ(Saved::WornItem(0, kKatia), kSword);  // the bow is not her kind
    EXPECT_EQ(Saved::WornItem(1, kKatia), kArmour);
    Press("HomeControoler.CloseUnitDetealWindow");
    Press("UnitIcon.Button:" + std::to_string(kFein));
    Press("WeaponLevelUpWindow.AutoEquipeButton");
    EXPECT_EQ(Saved::WornItem(0, kFein), kNone);
    EXPECT_EQ(Saved::WornItem(1, kFein), kNone);

    // Pressed first for the unit that wears nothing, which must do no harm, then for Katia, whose
    // two items must both come off.
    Press("WeaponLevelUpWindow.PageButton");
    Press("HomeControoler.CloseUnitDetealWindow");
    Press("UnitIcon.Button:" + std::to_string(kKatia));
    Press("WeaponLevelUpWindow.PageButton");
    EXPECT_EQ(Saved::WornItem(0, kKatia), kNone);
    EXPECT_EQ(Saved::WornItem(1, kKatia), kNone);
}

TEST_F(Equipment, WearsOneAccessoryOfAKindAndACostCutLowersTheCost) {
    // One extra slot makes two in all, 0 and 1. That is why the button of slot 2 is refused at the
    // end of the test.
    Prefs::SetInt(Key::MusouPower(Upgrade::OrbSlots), 1);
    Start();
    OpenDetail(kKatia);
    Press("WeaponLevelUpWindow.OpenOrbEquipeWindowButton:0");
    Press("MaterialPlate.Button:0");
    EXPECT_EQ(Saved::WornOrb(0, kKatia), 0);

    Press("WeaponLevelUpWindow.OpenOrbEquipeWindowButton:1");
    Press("MaterialPlate.Button:2");  // another ATK accessory
    // Accessories 0 and 2 are of the same kind. The refusal leaves the list open, so accessory 1
    // can be chosen next without opening it again.
    EXPECT_TRUE(Shows("You can't equip more than one of the same accessory."));
    EXPECT_EQ(Saved::WornOrb(1, kKatia), kNone);
    Press("MaterialPlate.Button:1");
    EXPECT_EQ(Saved::WornOrb(1, kKatia), 1);
    // The cut is stored for the unit when accessory 1 goes on, and has to return to 0 when it
    // comes off, or the unit would keep a discount it no longer wears.
    EXPECT_EQ(Prefs::GetInt(Key::DownOrbCost(kKatia)), 5);

    Press("WeaponLevelUpWindow.OpenOrbEquipeWindowButton:1");
    Press("MaterialPlate.Button:equipped");
    EXPECT_EQ(Saved::WornOrb(1, kKatia), kNone);
    EXPECT_EQ(Prefs::GetInt(Key::DownOrbCost(kKatia)), 0);

    Press("WeaponLevelUpWindow.OpenOrbEquipeWindowButton:2");
    EXPECT_TRUE(Shows("You can't equip the"));
}

// The overview has a row for each slot that is open and that the unit's level has reached, and never a fourth.
TEST_F(Equipment, TheAccessoryOverviewOffersOnlyTheSlotsTheUnitCanFill) {
    struct Case {
        int extraSlots;
        int level;
        int rows;
    };
    // The rows are the smaller of two numbers: one slot plus the extra ones, and the slots that
    // the level has reached. With one slot, level 20 still gives 1 row. With three slots, stored
    // level 0 gives 1, level 5 gives 2 and level 9 gives 3, and level 98 adds no more.
    const Case cases[] = {{0, 20, 1}, {2, 0, 1}, {2, 5, 2}, {2, 9, 3}, {2, 98, 3}};
    Start();
    for (const Case& c : cases) {
        Prefs::SetInt(Key::MusouPower(Upgrade::OrbSlots), c.extraSlots);
        Prefs::SetInt(Key::PlayerLevel(kKatia), c.level);
        OpenDetail(kKatia);
        Press("WeaponLevelUpWindow.OpenOrbOverview");
        // Goes one past the last slot on purpose, so a row too many would be found.
        for (int row = 0; row <= Saved::kEquipSlots; ++row) {
            EXPECT_EQ(CanPress(fmt::format("OrbEuipeWidow.OpenOrbEquipeWindowButton:{}", row)), row < c.rows)
                << "slots " << c.extraSlots << ", level " << c.level << ", row " << row;
        }
        // Closes the overview, the detail and the list in turn, so the next case opens the detail
        // anew and reads the changed save.
        Press("OrbEuipeWidow.CloseWindow");
        Press("HomeControoler.CloseUnitDetealWindow");
        Press("UnitListWindow.CloseWindow");
    }
}

TEST_F(Equipment, AnOverviewRowEquipsItsOwnSlotAndClosingGoesBackToTheDetail) {
    Prefs::SetInt(Key::MusouPower(Upgrade::OrbSlots), 2);
    Prefs::SetInt(Key::PlayerLevel(kKatia), 9);
    // Slot 0 is filled before the start, so the overview has both a worn accessory and empty rows
    // to show.
    Prefs::SetInt(Key::EpuipeOrb(0, kKatia), 0);
    Start();
    OpenDetail(kKatia);
    Press("WeaponLevelUpWindow.OpenOrbOverview");
    EXPECT_TRUE(Shows(LocaraizeText::OrbName(4)));
    EXPECT_TRUE(Shows("Not equipped"));
    Press("OrbEuipeWidow.CloseWindow");
    EXPECT_TRUE(CanPress("WeaponLevelUpWindow.DoLevelUp")) << "the detail is where the overview was opened from";

    Press("WeaponLevelUpWindow.OpenOrbOverview");
    // Slot 2 is chosen while slot 1 is still empty. An equip that took the first free slot would
    // be caught by the two checks after it.
    Press("OrbEuipeWidow.OpenOrbEquipeWindowButton:2");
    EXPECT_FALSE(CanPress("WeaponLevelUpWindow.DoLevelUp"));
    EXPECT_FALSE(CanPress("OrbEuipeWidow.CloseWindow"));
    Press("MaterialPlate.Button:1");
    EXPECT_EQ(Saved::WornOrb(2, kKatia), 1);
    EXPECT_EQ(Saved::WornOrb(1, kKatia), kNone);
    // Choosing an accessory leads to the detail, not back to the overview it was started from.
    EXPECT_TRUE(CanPress("WeaponLevelUpWindow.DoLevelUp"));
}

}  // namespace
