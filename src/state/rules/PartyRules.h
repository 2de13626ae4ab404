#pragma once

// How strong the party is. The results go into GlobalParam and nothing refreshes them by itself: whoever changes a
// deck, a level, an upgrade or what a unit wears calls GetPlayerParam afterwards.
namespace GetState {

// Loads the chosen decks, gold and gems from the save, and computes the party.
void GetPlayerStatsu();

// Computes the party of the deck in use. The arguments try an item on, as for GetUnitParam.
void GetPlayerParam(int chengeItemDataIndex = -1, int equipePos = -1);

// Sets leaderSkillId and leaderSkillParam from the party's first unit.
void GetLeaderSkillData();

// The most that a party may cost.
int GetMacCost();

}  // namespace GetState
