#pragma once

#include "data/PlayerData.h"
#include "state/GlobalParam.h"

// What the skills and the leader skill in force hold, as the field reads them.
namespace SkillsInForce {

// The value of a SkillType on one side: GlobalParam::kPartySide or kEnemySide.
inline int Dsp(int type, int side = GlobalParam::kPartySide) {
    return GlobalParam::DoSkillParam[type][side];
}

// A column of the party leader's skill.
inline int Leader(LeaderSkillCol column) {
    return PlayerData::LeaderSkillDatas[GlobalParam::leaderSkillId][column];
}

}  // namespace SkillsInForce
