#pragma once

#include <string>

// What the plates of the day's three challenge dungeons say.
namespace ChallengeRules {

inline constexpr int kSlots = 3;

// The dungeon offered in a slot today: the day's rotation moves every slot along the table.
int DungeonInSlot(int slot);
// The magic stones that clearing the slot pays.
int StoneReward(int slot);
// "EASY", "NORMAL" or "HARD".
const char* Difficulty(int slot);

// One line for each rule that the dungeon sets, each with its bullet, or the word for none.
std::string RuleText(int dungeon);

}  // namespace ChallengeRules
