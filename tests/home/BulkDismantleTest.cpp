/*
 * Fills the save with swords, armour and accessories, dismantles in bulk, then compares the save
 * keys that are left and the material paid with GetState's own prices. The stored slot number
 * links the steps: adding an item returns it, protection and equipping refer to it, and the key
 * built from it tells whether the item survived. SetUp clears the parameters and the preferences
 * before it loads the item cache, so that no item of an earlier test is counted.
 */
#include "home/dialog/BulkDismantle.h"

#include <gtest/gtest.h>

#include "data/Table.h"
#include "data/ids/MaterialKind.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/records/ItemDataManager.h"

namespace {

class BulkDismantleTest : public testing::Test {
protected:
    static constexpr int kSword = 0, kArmour = 57, kKatia = 4;

    void SetUp() override {
        GlobalParam::Reset();
        Prefs::DeleteAll();
        ItemDataManager::LoadAllItemsToCache();
        GetState::GameDataInstance();
    }

    static int Add(int id, int rarity, int strengthened = 0) {
        return GetState::SetItemData({.ID = id, .ATK = 10, .rearty = rarity, .kyoukakaisuu = strengthened});
    }
    static bool Kept(int slot) { return Prefs::HasKey(Key::ItemData(slot)); }
};

TEST_F(BulkDismantleTest, OnlyTheNamedKindGoesAndNeverWhatIsWornProtectedOrOfTheTopRarity) {
    const int common = Add(kSword, 0);
    const int rare = Add(kSword, 4, 5);
    const int top = Add(kSword, 5);
    const int guarded = Add(kSword, 1);
    const int worn = Add(kSword, 2);
    const int armour = Add(kArmour, 0);
    Prefs::SetInt(Key::ProtectionItem(guarded), 1);
    ItemDataManager::UpdateUnitEquip(kKatia, 0, worn);
    // Another window listed everything last.
    GetState::GetMaterialDataList(kNone, false, kNone);

    // The listing just above left armour and weapons together, so the armour would go too if the
    // call worked from that last list and not from one of its own kind.
    const BulkDismantle::Materials gained = BulkDismantle::Items(1);  // the weapons' tab
    EXPECT_FALSE(Kept(common));
    EXPECT_FALSE(Kept(rare));
    for (const int slot : {top, guarded, worn, armour}) EXPECT_TRUE(Kept(slot)) << slot;

    const auto refund = GetState::AddbunkaiItem(5);
    // The rare sword was strengthened 5 times, so its refund is split: refund[0] joins the common
    // sword's price and refund[1] the rare sword's.
    EXPECT_EQ(gained.common, GetState::GetSellPoint(0, false) + refund[0]);
    EXPECT_EQ(gained.rare, GetState::GetSellPoint(4, false) + refund[1]);
    EXPECT_EQ(Prefs::GetInt(Key::HaveBuildItem(MaterialKind::Stone)), gained.common);
    EXPECT_EQ(Prefs::GetInt(Key::HaveBuildItem(MaterialKind::RareStone)), gained.rare);
}

TEST_F(BulkDismantleTest, AccessoriesPayMagicStonesAndTheRarestStay) {
    const int plain = GetState::SetOrbData({1, 1, 5, 4});
    const int rarest = GetState::SetOrbData({1, 1, 5, 5});
    // At the lowest rarity used here, this one can survive by its protection alone.
    const int guarded = GetState::SetOrbData({1, 1, 5, 0});
    Prefs::SetInt(Key::ProtectionOrb(guarded), 1);
    EXPECT_EQ(BulkDismantle::Orbs(), GetState::GetSellPoint(4, true));
    EXPECT_FALSE(Prefs::HasKey(Key::OrbData(plain)));
    EXPECT_TRUE(Prefs::HasKey(Key::OrbData(rarest)));
    EXPECT_TRUE(Prefs::HasKey(Key::OrbData(guarded)));
    // The second run finds just the rarest and the protected one, and so pays nothing.
    EXPECT_EQ(BulkDismantle::Orbs(), 0);
}

}  // namespace
