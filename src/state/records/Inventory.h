#pragma once

#include <optional>
#include <vector>

#include "state/records/MaterialDataList.h"

// The items and orbs that the player owns.
namespace GetState {

// The lists hold copies, and stay as they were built until they are built again.
inline std::vector<MaterialDataList> haveMaterialDataList;
inline std::vector<MaterialDataList> haveOrbDataList;
// The run's bag: what has been found and not yet banked. The battle fills and empties it.
inline std::vector<MaterialDataList> getMaterialDataList;

// Stores a record in a slot, or with -1 in the first free one. Returns the slot; -1 when the inventory is full.
int SetItemData(const ItemRecord& itemData, int dataIndex = -1);
int SetOrbData(const OrbRecord& itemData, int dataIndex = -1);
void DeleteOrbData(int dataIndex);

// The record of a slot; all zeros when it is empty or damaged.
ItemRecord ItemDatas(int itemDataIndex);
OrbRecord OrbDatas(int itemDataIndex);
std::optional<OrbRecord> FindOrb(int itemDataIndex);

// The first free slot, or -1.
int GetItemDataIndex();
int GetOrbDataIndex();

// The sum of an item's three stats as strengthening has grown them: what the lists sort by.
int TotalParam(const ItemRecord& item);

// True when no unit wears it.
bool CheckAllUnitEpuipeItems(int itemDataIndex);
bool CheckAllUnitEpuipeOrbs(int itemDataIndex);

// Lists the items of a category and, among weapons, of a kind; -1 means any. Worn ones are listed only for the
// strengthening window. Counts all of them into GlobalParam::haveItemNum.
void GetMaterialDataList(int category, bool kyoukaWindowFlg, int weaponCategory);
// Lists the orbs that nobody wears, and counts all of them into GlobalParam::haveOrbNum.
void GetOrbDataList();

}  // namespace GetState
