/*
 * Checks how items, orbs and units are stored, listed and counted on top of the starter save.
 * Records go in through SetItemData and SetOrbData, and the Get...DataList functions then rebuild
 * shared lists and counters that the tests read straight afterwards. As those lists are global, a
 * test has to make its list call again after changing the save.
 */
#include <algorithm>

#include "StarterSave.h"
#include "data/ids/Element.h"
#include "data/ids/WeaponKind.h"

namespace {

using Inventory = StarterSave;
using namespace GetState;
using Ints = std::vector<int>;

template <class Record, class Field>
Ints Column(const std::vector<Record>& list, Field field) {
    Ints values;
    for (const Record& record : list) values.push_back(record.*field);
    return values;
}

TEST_F(Inventory, RecordsKeepTheirStoredForm) {
    const ItemRecord item = {1, 2, -3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 14, 15, 16, 7};
    SetItemData(item);
    SetOrbData({4, 4, 14, 2});
    EXPECT_EQ(Prefs::GetString("ItemData0"), "1:2:-3:4:5:6:7:8:9:10:11:12:3:14:15:16:7:");
    EXPECT_EQ(Prefs::GetString("OrbData0"), "4:4:14:2:");
    // Reloading the cache makes the next comparison depend on the stored text instead of the
    // record passed in above.
    ItemDataManager::LoadAllItemsToCache();
    EXPECT_EQ(ItemDatas(0), item);
    // An empty field reads as -1, and the surplus fifth field is dropped.
    EXPECT_EQ(OrbRecord::Parse("4:4::2:9:"), (OrbRecord{4, 4, -1, 2}));
}

TEST_F(Inventory, GapsAreFilledFirstAndAFullInventoryRefuses) {
    for (const int slot : {0, 1, 2, 3, 4}) SetItemData({.ID = 7}, slot);
    ItemDataManager::RemoveItemFromCache(3);
    EXPECT_EQ(ItemDatas(3), ItemRecord{});
    // Without a slot argument the lowest free slot is taken: first the gap at 3, then 5, the next
    // one after the filled run.
    EXPECT_EQ(SetItemData({}), 3);
    EXPECT_EQ(SetItemData({}), 5);

    for (int slot = 0; slot < GlobalParam::haveMaxOrbNum; ++slot) ASSERT_EQ(SetOrbData({}), slot);
    EXPECT_EQ(SetOrbData({}), -1);
    // A refused orb must not leave a record behind under the index -1.
    EXPECT_FALSE(Prefs::HasKey(Key::OrbData(-1)));
    DeleteOrbData(17);
    EXPECT_EQ(GetOrbDataIndex(), 17);
}

TEST_F(Inventory, ItemListsFilterAndCount) {
    constexpr int kSword = 0, kStaff = 38, kArmour = 57;
    for (const int id : {kSword, kStaff, kArmour, kSword})
        SetItemData({.ID = id, .ATK = 10, .HP = 10, .kyoukakaisuu = 10});
    ItemDataManager::UpdateUnitEquip(kKatia, 0, 3);
    // Item 0 has to stay unworn after this call, since the first case below still expects it among
    // the spare items.
    ItemDataManager::UpdateUnitEquip(kKatia, 2, 0);  // no such slot
    const struct {
        int category;
        bool withWorn;
        int weapon;
        Ints slots;
    } cases[] = {{-1, false, -1, {0, 1, 2}},
                 {-1, true, WeaponKind::Bow, {0, 1, 2, 3}},
                 {ItemCategory::Weapon, false, WeaponKind::Staff, {1}},
                 {ItemCategory::Armour, false, WeaponKind::Staff, {2}},
                 {5, true, -1, {}},
                 {ItemCategory::Weapon, true, -1, {0, 1, 3}}};
    // The weapon kind narrows the result only when weapons are asked for: Bow with category -1
    // still gives all four slots, and Staff with armour still gives the armour. The item count
    // stays 4 whatever the filter.
    for (const auto& [category, withWorn, weapon, slots] : cases) {
        GetMaterialDataList(category, withWorn, weapon);
        EXPECT_EQ(Column(haveMaterialDataList, &MaterialDataList::dataIndex), slots);
        EXPECT_EQ(GlobalParam::haveItemNum, 4);
    }
    // Ten upgrades turn a value of 10 into 32, so ATK and HP together give 64.
    EXPECT_EQ(haveMaterialDataList[0].totalParam, 64);

    EXPECT_FALSE(CheckAllUnitEpuipeItems(3));
    ItemDataManager::UpdateUnitEquip(kKatia, 0, -1);
    EXPECT_TRUE(CheckAllUnitEpuipeItems(3));
}

TEST_F(Inventory, TheOrbListHoldsThoseThatNobodyWears) {
    const OrbRecord spare = {4, 4, 14, 2};
    SetOrbData(spare);
    WearOrb(kNoctar, 2, 5, 10);
    // The spare orb lies in slot 0, so a missing key read as 0 would make it look worn and drop it
    // from the list.
    Prefs::DeleteKey(Key::EpuipeOrb(0, kKatia));
    GetOrbDataList();
    EXPECT_EQ(GlobalParam::haveOrbNum, 2);
    ASSERT_EQ(haveOrbDataList.size(), 1u);
    EXPECT_TRUE(haveOrbDataList[0].IsOrb());
    EXPECT_EQ(haveOrbDataList[0].ToOrb(), spare);
    EXPECT_EQ(haveOrbDataList[0].HP, 2);
}

TEST_F(Inventory, UnitListsTellWhereEachUnitStands) {
    Saved::AddUnit(0);
    for (GlobalParam::deckID = 0; GlobalParam::deckID < Saved::kDecks; ++GlobalParam::deckID) {
        GetUnitDataList(Element::Any, 0);
        EXPECT_EQ(Column(haveUnitDataList, &UnitDataList::ID), (Ints{0, 4, 14, 28}));
        EXPECT_EQ(Column(haveUnitDataList, &UnitDataList::equipeFlg), (Ints{-1, 0, 2, 1}));
    }

    GlobalParam::togijyouFlg = true;
    // Unit 0 is owned here, so a missing party entry read as 0 would wrongly place it in a party
    // instead of leaving it at -1.
    Prefs::DeleteKey(Key::NowTogijyouPartyUnitID(4, 2));
    GetUnitDataList(Element::Any, 0);
    EXPECT_EQ(Column(haveUnitDataList, &UnitDataList::equipeFlg), (Ints{-1, 10, 10, 0}));

    GetUnitDataList(Element::Wind, 0);
    EXPECT_EQ(Column(haveUnitDataList, &UnitDataList::ID), (Ints{0, 14}));
    // The rarity counts cover the four owned units, though the element filter leaves only two in
    // the list.
    EXPECT_EQ(GlobalParam::haveUnitReartyCount, (std::array{3, 1, 0, 0, 0}));
}

TEST_F(Inventory, ThePickUpListGrowsWithTheTavern) {
    constexpr int kStoryUnit = 45;
    const auto offered = [] {
        GetUnitDataList(Element::Any, kRecruitPickUpList);
        return Column(haveUnitDataList, &UnitDataList::ID);
    };
    const Ints atFirst = offered();
    Prefs::SetInt(Key::SakabaLevel, 13);
    EXPECT_GT(offered().size(), atFirst.size());
    // The higher level alone does not offer this unit; it appears only once it is owned.
    EXPECT_EQ(std::ranges::count(offered(), kStoryUnit), 0);
    Saved::AddUnit(kStoryUnit);
    EXPECT_EQ(std::ranges::count(offered(), kStoryUnit), 1);
}

}  // namespace
