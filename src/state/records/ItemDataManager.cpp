/*
 * Holds the parsed items in a map by slot, beside their texts in the save. Changes go to the save
 * first and then to the map, and lookups use the map alone, so LoadAllItemsToCache has to run
 * before saved items can be seen.
 */
#include "state/records/ItemDataManager.h"

#include <map>

#include "data/ids/WeaponKind.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/records/StoredRecord.h"
#include "state/records/Wearers.h"

namespace ItemDataManager {
namespace {

std::map<int, ItemRecord> itemCache;

void Refresh(int slot) {
    if (const auto item = ReadStoredRecord<ItemRecord>(Key::ItemData(slot))) {
        itemCache[slot] = *item;
    } else {
        // Without this, a slot whose text became unreadable would go on showing its former item.
        itemCache.erase(slot);
    }
}

}  // namespace

void LoadAllItemsToCache() {
    itemCache.clear();
    for (int slot = 0; slot < GlobalParam::haveMaxItemNum; ++slot) Refresh(slot);
}

void AddItemToCache(int itemDataIndex, std::string_view itemData) {
    Prefs::SetString(Key::ItemData(itemDataIndex), itemData);
    // Reads back what was just written, so the cache holds the values as Parse limits them,
    // exactly as after a fresh load.
    Refresh(itemDataIndex);
}

void RemoveItemFromCache(int itemDataIndex) {
    Prefs::DeleteKey(Key::ItemData(itemDataIndex));
    itemCache.erase(itemDataIndex);
}

bool HasItem(int itemDataIndex) {
    return itemCache.contains(itemDataIndex);
}

ItemRecord ItemDatas(int itemDataIndex) {
    const auto found = itemCache.find(itemDataIndex);
    return found != itemCache.end() ? found->second : ItemRecord{};
}

bool CheckAllUnitEpuipeItems(int itemDataIndex) {
    return !Wearers::WornSlots(Key::EpuipeMaterial).contains(itemDataIndex);
}

void UpdateUnitEquip(int unitIndex, int equipPos, int itemID) {
    // Any other position is ignored, and no key is written for it.
    if (equipPos != ItemCategory::Weapon && equipPos != ItemCategory::Armour) return;
    Prefs::SetInt(Key::EpuipeMaterial(equipPos, unitIndex), itemID);
}

}  // namespace ItemDataManager
