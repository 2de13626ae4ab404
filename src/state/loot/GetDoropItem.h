#pragma once

#include <array>
#include <vector>

#include "state/loot/DropItemDataList.h"

// Which item a treasure box holds. The "mission" is the floor whose loot is wanted.
namespace GetDoropItem {

// The candidates of ordinary boxes; those of gold chests, which add the special items; and their total weights.
inline std::vector<DropItemDataList> dropItemDataList0;
inline std::vector<DropItemDataList> dropItemDataList1;
inline std::array<int, 2> maxPar{};
inline int lastBuildListMissionID = -1;

// Draws an item id, for a gold chest when SPItemFlg is set. -1 when nothing drops on that floor.
int DropItemCheck(int missionID, bool SPItemFlg);

// Brings lists and totals up to date, unless they are already this mission's.
void GetBuildList(int missionID);
void BuildList(int missionID);
void GetMaxPar();

}  // namespace GetDoropItem
