#pragma once

#include "state/records/ItemRecord.h"

struct UnitParam {
    int ATK = 0;
    int DEF = 0;
    int HP = 0;

    bool operator==(const UnitParam&) const = default;
};

// How strong one unit is.
namespace GetState {

// A unit's stats with its level, orbs, upgrades, items and the current leader's skill. To see what another item would
// give, name its inventory slot and the (filled) item slot to try it in. Rebuilds the unit's row of orbAbirty.
UnitParam GetUnitParam(int unitID, int chengeItemDataIndex = -1, int equipePos = -1);
void GetOrbAbirty(int unitID);

// A bare stat at a level, with the orbs that GetOrbAbirty last found.
int GetATK(int level, int unitID);
int GetDEF(int level, int unitID);
int GetHP(int level, int unitID);

// Levels count from 0. The demo battle's heroes are at the highest.
int GetUnitLevel(int unitID);
int GetUnitMaxLevel(int unitID);
int GetUnitAddMaxLevel(int unitID);  // what a duplicate adds to the cap

// Milestone i opens at this level. Some milestones move the unit's skills on to their next table row.
int SkillOpenLevel(int i);
int GetUnitSkillID(int unitID);
int GetUnitLeaderSkillID(int unitID);

// An item's stat after so many strengthenings.
int GetEquipeItemKoukaNum(int num, int kyoukaKaisuu);
// Grows the item's stats in place, as its greadUpCount-th strengthening with a stone does. The caller counts it.
ItemRecord& GetItemGreadNum(ItemRecord& itemData, int greadUpCount, bool skillFlg = false);

}  // namespace GetState
