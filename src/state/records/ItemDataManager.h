#pragma once

#include <string_view>

#include "state/records/ItemRecord.h"

// The player's items, by inventory slot: parsed once, and written through to the save. An item keeps its slot for
// life, because what a unit wears and what is protected are stored as slot numbers.
namespace ItemDataManager {

// Reads all items from the save. A damaged record is reported and counts as absent.
void LoadAllItemsToCache();

void AddItemToCache(int itemDataIndex, std::string_view itemData);
void RemoveItemFromCache(int itemDataIndex);

bool HasItem(int itemDataIndex);
ItemRecord ItemDatas(int itemDataIndex);  // all zeros for an empty slot

// True when no unit wears the item.
bool CheckAllUnitEpuipeItems(int itemDataIndex);
// Puts the item of inventory slot itemID on a unit, as its weapon (0) or its armour (1); -1 takes it off.
void UpdateUnitEquip(int unitIndex, int equipPos, int itemID);

}  // namespace ItemDataManager
