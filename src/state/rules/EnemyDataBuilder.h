#pragma once

#include <vector>

#include "state/loot/DropItemDataList.h"

// Decides whom the party meets in a room, and builds that enemy into GlobalParam.
namespace EnemyDataBuilder {

// The candidates of the last ordinary draw.
inline std::vector<DropItemDataList> enemyEncountList;
// False while a resumed run has yet to meet its saved enemy. The start of a run sets it.
inline bool farstFlg = false;

// Picks the enemy and builds it.
void GetEnemyID(bool BossFlg);

int GetNoarmalEnemyID();
void GetEnemyEncountList(int areaID);
void GetEnemyData();

}  // namespace EnemyDataBuilder
