#pragma once

#include <vector>

#include "state/loot/DropItemDataList.h"

// The older way to recruit: one unit behind the tavern's door, more likely the rarer ones as the player climbs. A
// draw takes a scout ticket, or gems when there is none; a unit met again gains a level.
namespace Door {

inline constexpr int kGems = 100;

// The units that the door can bring after so many cleared floors, with their weights: only units that exist, and
// only those not yet grown past the door's reach.
std::vector<DropItemDataList> BuildList(int clearedFloor);
// -1 when the list is empty.
int GetUnitIDCheck(int clearedFloor);

struct Draw {
    enum class Outcome { CannotPay, NobodyLeft, NewUnit, LevelUp };
    Outcome outcome = Outcome::CannotPay;
    int unit = -1;
};
// Draws, books and pays in one go; refused draws change nothing.
Draw GetUnitGatya();
bool CanPay();

}  // namespace Door
