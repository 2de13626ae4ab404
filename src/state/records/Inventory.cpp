/*
 * Keeps items and orbs in numbered slots and builds the lists shown from them. Items are read and
 * written through ItemDataManager's cache, while orbs go straight to the save. A new record claims
 * the first free slot, which is first cleared of what was tied to its number. The list functions
 * count everything owned before they filter, so the counts don't depend on the filter.
 */
#include "state/records/Inventory.h"

#include "data/ItemData.h"
#include "data/ids/WeaponKind.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/records/ItemDataManager.h"
#include "state/records/StoredRecord.h"
#include "state/records/Wearers.h"
#include "state/rules/UnitRules.h"

namespace GetState {
namespace {

constexpr int kAny = -1;

using SlotKey = std::string (*)(int slot);

// Looks in the save, not in the item cache. A damaged record reads as absent, so its slot counts
// as free and will be overwritten.
template <class Record>
int FirstFreeSlot(SlotKey key, int slots) {
    for (int slot = 0; slot < slots; ++slot) {
        if (!ReadStoredRecord<Record>(key(slot))) return slot;
    }
    return kNone;
}

// A newcomer must not inherit the wearer or the protection of a damaged record that had the slot before.
int Claim(int freeSlot, Wearers::KeyFamily wearers, SlotKey protection) {
    if (freeSlot == kNone) return kNone;
    Wearers::Release(wearers, freeSlot);
    Prefs::DeleteKey(protection(freeSlot));
    return freeSlot;
}

// The weapon kind matters only for weapons; for another category it is ignored.
bool Matches(const ItemRecord& item, int category, int weaponKind) {
    if (category == kAny) return true;
    const auto& row = ItemData::ItemDatas[item.ID];
    if (row[ItemCol::Category] != category) return false;
    return category != ItemCategory::Weapon || weaponKind == kAny || row[ItemCol::Weapon] == weaponKind;
}

}  // namespace

int TotalParam(const ItemRecord& item) {
    int64_t total = 0;
    // Added up in 64 bits, so that three large stats cannot overflow before the result is
    // narrowed.
    for (const int stat : {item.ATK, item.DEF, item.HP}) total += GetEquipeItemKoukaNum(stat, item.kyoukakaisuu);
    return ToInt(total);
}

int SetItemData(const ItemRecord& itemData, int dataIndex) {
    // Only a newly claimed slot loses its wearer and protection. Writing to a given slot, as when
    // an item is changed in place, leaves both alone.
    if (dataIndex == kNone) dataIndex = Claim(GetItemDataIndex(), Key::EpuipeMaterial, Key::ProtectionItem);
    if (dataIndex != kNone) ItemDataManager::AddItemToCache(dataIndex, itemData.ToText());
    return dataIndex;
}

int SetOrbData(const OrbRecord& itemData, int dataIndex) {
    if (dataIndex == kNone) dataIndex = Claim(GetOrbDataIndex(), Key::EpuipeOrb, Key::ProtectionOrb);
    if (dataIndex != kNone) Prefs::SetString(Key::OrbData(dataIndex), itemData.ToText());
    return dataIndex;
}

// The keys for wearer and protection stay behind; Claim removes them when the slot is next used.
void DeleteOrbData(int dataIndex) {
    Prefs::DeleteKey(Key::OrbData(dataIndex));
}

ItemRecord ItemDatas(int itemDataIndex) {
    return ItemDataManager::ItemDatas(itemDataIndex);
}

OrbRecord OrbDatas(int itemDataIndex) {
    return FindOrb(itemDataIndex).value_or(OrbRecord{});
}

// Unlike OrbDatas, this tells an empty slot from a record, which matters because 0 is also a valid
// orb id.
std::optional<OrbRecord> FindOrb(int itemDataIndex) {
    return ReadStoredRecord<OrbRecord>(Key::OrbData(itemDataIndex));
}

int GetItemDataIndex() {
    return FirstFreeSlot<ItemRecord>(Key::ItemData, GlobalParam::haveMaxItemNum);
}

int GetOrbDataIndex() {
    return FirstFreeSlot<OrbRecord>(Key::OrbData, GlobalParam::haveMaxOrbNum);
}

bool CheckAllUnitEpuipeItems(int itemDataIndex) {
    return ItemDataManager::CheckAllUnitEpuipeItems(itemDataIndex);
}

bool CheckAllUnitEpuipeOrbs(int itemDataIndex) {
    return !Wearers::WornSlots(Key::EpuipeOrb).contains(itemDataIndex);
}

void GetMaterialDataList(int category, bool kyoukaWindowFlg, int weaponCategory) {
    haveMaterialDataList.clear();
    GlobalParam::haveItemNum = 0;
    // Read once for the whole loop, rather than once per slot through CheckAllUnitEpuipeItems.
    const std::set<int> worn = Wearers::WornSlots(Key::EpuipeMaterial);
    for (int slot = 0; slot < GlobalParam::haveMaxItemNum; ++slot) {
        if (!ItemDataManager::HasItem(slot)) continue;
        // Must come before the filters: an item that is worn or of another category still takes up
        // a slot.
        ++GlobalParam::haveItemNum;
        ItemRecord item = ItemDatas(slot);
        if ((worn.contains(slot) && !kyoukaWindowFlg) || !Matches(item, category, weaponCategory)) continue;
        // Worked out afresh on the copy, since the stored field need not match the present stats
        // and strengthening. The save is not touched.
        item.totalParam = TotalParam(item);
        haveMaterialDataList.push_back(MaterialDataList::FromItem(item, slot));
    }
}

void GetOrbDataList() {
    haveOrbDataList.clear();
    GlobalParam::haveOrbNum = 0;
    const std::set<int> worn = Wearers::WornSlots(Key::EpuipeOrb);
    for (int slot = 0; slot < GlobalParam::haveMaxOrbNum; ++slot) {
        // Each orb is parsed from the save here, so a damaged one is reported every time the list
        // is built.
        const auto orb = FindOrb(slot);
        if (!orb) continue;
        ++GlobalParam::haveOrbNum;
        if (!worn.contains(slot)) haveOrbDataList.push_back(MaterialDataList::FromOrb(*orb, slot));
    }
}

}  // namespace GetState
