#pragma once

#include "state/records/ItemRecord.h"
#include "state/records/OrbRecord.h"

// Makes new items and orbs; the caller stores them. A box's level is 0 for an ordinary box and 1 for a gold chest;
// the blacksmith's chests for orbs go up to 3.
namespace DataGenerate {

// An id, a rarity or a level of -1, or one that does not exist, is left to chance.
ItemRecord ItemDataGenerate(int torejyarBoxRearty, int itemID = -1, int holdRearty = -1, int holdLevel = -1);
// An orb's rarity is always rolled.
OrbRecord OrbDataGenerate(int torejyarBoxRearty, int orbID = -1, int rearty = -1);

// The single rolls: an item's level, rarity and stat, and an orb's rarity.
int GetItemLevel(int baseLevel);
int GetRearty(int torejyarLevel);
int GetKoukaNum(int baseNum, int upParam, int level, int rearty);
int GetOrbRearty(int torejyarLevel);

}  // namespace DataGenerate
