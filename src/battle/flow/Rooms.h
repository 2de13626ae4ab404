#pragma once

#include <string>

// How a run's rooms lead to its boss: a floor has so many ordinary rooms and then the boss; an arena round has so
// many enemies, the last of them the boss.
namespace Rooms {

// The row of the mode's area table, as GameControoler::GetAreaID gives it.
int AreaRow();
// Ordinary rooms before the boss on this floor; kNone makes every room after the first a boss room.
int BeforeBoss();
bool IsBossRoom(int room);
// "3 Remaining" or "Boss Battle".
std::string Label(int room, bool boss);

}  // namespace Rooms
