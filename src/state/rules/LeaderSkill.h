#pragma once

#include "data/PlayerData.h"
#include "data/ids/Element.h"
#include "state/GlobalParam.h"

// The skill of the party's leader, as GetState::GetLeaderSkillData last chose it.
namespace LeaderSkill {

inline const Row<int, LeaderSkillCol>& Current() {
    return PlayerData::LeaderSkillDatas[GlobalParam::leaderSkillId];
}

// For the skills that favour one element, or all.
inline bool Favours(int unit) {
    const int element = Current()[LeaderSkillCol::Value2];
    return element == Element::Any || element == PlayerData::UnitDatas[unit][UnitCol::Element];
}

// For the skills that need a combo: the value of that type, or 0 while the combo is too short.
inline int ValueAtCombo(int type) {
    const int value = GlobalParam::leaderSkillParam[type];
    return value > 0 && GlobalParam::comboCount >= Current()[LeaderSkillCol::Value2] ? value : 0;
}

}  // namespace LeaderSkill
