#pragma once

#include <array>

// The blacksmith's book of gears: which are unlocked, where they sit in the gear decks, what strengthening the next
// level costs, and how many gears the materials in stock would strengthen now. Every change is stored at once.
namespace Gears {

inline constexpr int kDecks = 3;

// One material of a strengthening: its kind and how many.
struct Cost {
    int material = -1;
    int amount = 0;
};
inline constexpr int kCostLines = 3;

int TotalGiarLevel();
bool IsLocked(int gear);
bool IsAtMax(int gear);
// The blacksmith level that opens the gear, as shown.
int UnlockShownLevel(int gear);
// What strengthening from the gear's present level takes; lines with no material are left out.
std::array<Cost, kCostLines> NextCost(int gear);
// Shots between two triggers at a level.
int IntervalAt(int gear, int level);

// Slots of the deck in use: the one that holds the gear, or the first free one; -1 for none.
int CheckEquipe(int gear);
int CheckBlank();
int EquippedCount();

// Unlocked, below its highest level, and every material in stock.
bool CheckUpGread(int gear);
// The gears for which CheckUpGread holds; 0 while gears are shut.
int ReadyCount();

enum class EquipOutcome { Locked, SlotsFull, Equipped, Removed };
EquipOutcome EquipeButton(int gear);

enum class StrengthenOutcome { AtMax, ShortOfMaterials, LevelUp, NewGearUnlocked };
StrengthenOutcome Strengthen(int gear);

}  // namespace Gears
