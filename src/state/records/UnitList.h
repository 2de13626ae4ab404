#pragma once

#include <vector>

#include "state/records/UnitDataList.h"

// The units that the player owns or can recruit.
namespace GetState {

inline constexpr int kRecruitPickUpList = 6;

inline std::vector<UnitDataList> haveUnitDataList;

// Lists the units of an attribute (-1 means any). The type kRecruitPickUpList lists those that the tavern offers;
// any other lists the owned ones, and counts them by rarity into GlobalParam.
void GetUnitDataList(int category, int type);

// True when the unit stands in an arena deck other than the one being edited.
bool CheckOtherParty(int unitID);

}  // namespace GetState
