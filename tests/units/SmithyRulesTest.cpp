/*
 * Calls the rules for gears, chest levels and the gem shop directly, with no buttons pressed. Each
 * test writes the stock, levels or gems it needs into Prefs, calls a rule, and checks both the
 * outcome it returns and what it left in the save. A refused action must leave the stock as it
 * was.
 */
#include "data/ids/GearId.h"
#include "data/ids/MaterialKind.h"
#include "state/StarterSave.h"
#include "state/Wallet.h"
#include "units/chest/GetItemEffectWindow.h"
#include "units/shop/GemShopWindow.h"
#include "units/smithy/GearRules.h"

namespace {

using Gears::EquipOutcome;
using Gears::StrengthenOutcome;

class SmithyRules : public StarterSave {
protected:
    static void Stock(int each) {
        for (int material = 0; material < MaterialKind::Count; ++material)
            Prefs::SetInt(Key::HaveBuildItem(material), each);
    }
    static int Held(int material) { return Wallet::Stock(Key::HaveBuildItem(material)); }
    // Upgrade 25 opens the first slot and upgrade 26 holds the number of further ones, hence the
    // minus one: OpenSlots(2) stores 1 in each.
    static void OpenSlots(int slots) {
        Prefs::SetInt(Key::MusouPower(25), 1);
        Prefs::SetInt(Key::MusouPower(26), slots - 1);
    }
};

TEST_F(SmithyRules, TheFirstStrengtheningPaysItsRecipeAndOpensAGear) {
    Stock(10);
    EXPECT_FALSE(Gears::IsLocked(GearId::HolyGrail));
    EXPECT_TRUE(Gears::IsLocked(GearId::ProtectPotion));
    EXPECT_EQ(Gears::Strengthen(GearId::HolyGrail), StrengthenOutcome::NewGearUnlocked);
    EXPECT_EQ(Saved::GiarLevel(GearId::HolyGrail), 1);
    EXPECT_EQ(Gears::TotalGiarLevel(), 1);
    // From 10 of each material, the recipe took 2, 2, 0 and 1.
    EXPECT_EQ((std::array{Held(0), Held(1), Held(2), Held(3)}), (std::array{8, 8, 10, 9}));
    EXPECT_FALSE(Gears::IsLocked(GearId::ProtectPotion));
    // The remaining materials pay for a second level too. It opens no further gear, so the outcome
    // is a plain level up.
    EXPECT_EQ(Gears::Strengthen(GearId::HolyGrail), StrengthenOutcome::LevelUp);
}

TEST_F(SmithyRules, AStrengtheningThatCannotBePaidOrGoesPastTheTopChangesNothing) {
    // One of each is short of the 2 that the recipe asks for, and not even the materials that
    // would suffice are taken.
    Stock(1);
    EXPECT_EQ(Gears::Strengthen(GearId::HolyGrail), StrengthenOutcome::ShortOfMaterials);
    EXPECT_EQ(Held(0), 1);
    EXPECT_EQ(Gears::TotalGiarLevel(), 0);

    // With plenty of materials, only the top level, 9, can stop the strengthening.
    Stock(100);
    Prefs::SetInt(Key::GiarLevel(GearId::HolyGrail), 9);
    EXPECT_FALSE(Gears::CheckUpGread(GearId::HolyGrail));
    EXPECT_EQ(Gears::Strengthen(GearId::HolyGrail), StrengthenOutcome::AtMax);
    EXPECT_EQ(Held(0), 100);
    EXPECT_EQ(Saved::GiarLevel(GearId::HolyGrail), 9);
}

TEST_F(SmithyRules, GearsFillTheFreeSlotsOfTheDeckInUse) {
    OpenSlots(2);
    // Gears unlock by the total of all levels, so writing the total opens all three used here
    // without strengthening any.
    Prefs::SetInt(Key::TotalGiarLevel, 40);
    EXPECT_EQ(Gears::EquipeButton(GearId::HolyGrail), EquipOutcome::Equipped);
    EXPECT_EQ(Gears::EquipeButton(GearId::PushGear), EquipOutcome::Equipped);
    EXPECT_EQ(Gears::EquipeButton(GearId::Grimoire), EquipOutcome::SlotsFull);
    EXPECT_EQ(Gears::EquippedCount(), 2);

    // Pressing a worn gear takes it off. The other gear stays in its slot, so slot 0 becomes the
    // gap and the next gear equipped goes there.
    EXPECT_EQ(Gears::EquipeButton(GearId::HolyGrail), EquipOutcome::Removed);
    EXPECT_EQ(Prefs::GetInt(Key::EquipeGiar(0, 0)), kNone);
    EXPECT_EQ(Gears::CheckBlank(), 0);
    EXPECT_EQ(Gears::EquipeButton(GearId::Grimoire), EquipOutcome::Equipped);
    EXPECT_EQ(Gears::CheckEquipe(GearId::Grimoire), 0);

    // Each deck has its own slots: after the switch nothing is worn, although the first deck was
    // just filled.
    Prefs::SetInt(Key::GiarDeckID, 1);
    EXPECT_EQ(Gears::CheckEquipe(GearId::Grimoire), kNone);
    EXPECT_EQ(Gears::EquippedCount(), 0);
}

TEST_F(SmithyRules, ALockedGearCannotBeWorn) {
    // A slot is free here, so the lock alone causes the refusal.
    OpenSlots(1);
    EXPECT_EQ(Gears::EquipeButton(GearId::Grimoire), EquipOutcome::Locked);
    EXPECT_EQ(Gears::EquippedCount(), 0);
}

TEST_F(SmithyRules, TheBadgeCountsGearsReadyOnlyOnceGearsAreOpen) {
    Stock(100);
    EXPECT_EQ(Gears::ReadyCount(), 0);
    OpenSlots(1);
    EXPECT_EQ(Gears::ReadyCount(), 1) << "only the Holy Grail is unlocked";
    Prefs::SetInt(Key::GiarLevel(GearId::HolyGrail), 9);
    EXPECT_EQ(Gears::ReadyCount(), 0);
}

TEST_F(SmithyRules, TheChestLevelFollowsTheRoll) {
    // The rolls lie on both sides of each border: level 1 starts at 55, level 2 at 85 and level 3
    // at 98. The first pair is spelled out because the bare braces after it cannot give the list
    // its element type.
    for (const auto& [roll, level] : {std::pair(54, 0), {55, 1}, {84, 1}, {85, 2}, {97, 2}, {98, 3}, {99, 3}}) {
        Random::Script({double(roll)});
        EXPECT_EQ(GetItemEffectWindow::GetChectBoxLevel(), level) << roll;
    }
}

TEST_F(SmithyRules, TheGemShopSellsEachOfferWholeOrNotAtAll) {
    Prefs::SetInt(Key::Gem, 899);
    // Gems written straight to Prefs reach the wallet only through Load, so it follows each such
    // write.
    Wallet::Load();
    EXPECT_FALSE(GemShopWindow::Buy(2));
    EXPECT_EQ(Held(MaterialKind::Gear), 0);

    // 1900 gems pay for offers 2 and 0 together, to the last gem.
    Prefs::SetInt(Key::Gem, 1900);
    Wallet::Load();
    EXPECT_TRUE(GemShopWindow::Buy(2));
    EXPECT_EQ(Held(MaterialKind::Gear), 1);
    EXPECT_TRUE(GemShopWindow::Buy(0));
    EXPECT_EQ(Held(MaterialKind::Stone), 300);
    EXPECT_EQ(Prefs::GetInt(Key::Gem), 0);
    EXPECT_FALSE(GemShopWindow::Buy(GemShopWindow::kOffers)) << "the last row of the table is not offered";
}

}  // namespace
