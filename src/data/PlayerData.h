#pragma once

#include "data/Columns.h"
#include "data/Table.h"

enum class UnitCol {
    Atk,  // the six stats are in hundredths
    AtkGrowth,
    Def,
    DefGrowth,
    Hp,
    HpGrowth,
    Weapon,        // WeaponKind; also the effect of the unit's ordinary hits
    LeaderSkill,   // level-1 row of LeaderSkillDatas, and the id of its icon
    Skill,         // level-1 row of SkillDatas, and the id of its icon
    Element,       // Element
    Rarity,        // 0 to 2
    Cost,          // share of the party's cost limit
    AbilityGroup,  // row of UnitAbirtyGloopeDatas
    Count
};

// A unit's special powers: row.At(SpecialCol::Kind, slot).
inline constexpr int kSpecialPowerSlots = 3;
enum class SpecialCol {
    Kind,  // OrbEffect, or kNone
    Value = Kind + kSpecialPowerSlots,
    Count = Value + kSpecialPowerSlots
};

enum class SkillCol {
    Type,          // SkillType, which says what the three values mean
    Value,         // "value" in SkillType's comments
    Value2,        // "second"
    Value3,        // "third"
    Effect,        // the battle view's effect, or kNone
    Duration,      // in DurationMode's unit; for a skill that inflicts a status, its turns
    DurationMode,  // DurationMode
    Charge,        // shots until the skill is ready
    EffectAnchor,  // where the effect plays: 0 the party, 1 the enemy, 2 above the shelf, 3 on the shelf
    ChargeGrowth,  // shots that every use adds to the next charge
    Shake,         // camera shake of an attack, in percent
    Count
};

enum class LeaderSkillCol {
    Type,    // LeaderSkillType, which says what the three values mean
    Value,   // "value" in LeaderSkillType's comments
    Value2,  // "second"
    Value3,  // "third"
    Count
};

enum class RecruitCol {
    Weight,
    TavernLevel,  // level from which the tavern offers the unit; kRecruitOnlyIfOwned; kNone for never
    Unit,
    NewcomerWeight,  // added while the tavern stands at exactly that level
    Count
};
inline constexpr int kRecruitOnlyIfOwned = 1000;

// The units, what they can do and how they are recruited.
namespace PlayerData {

inline constexpr int kUnitCount = 46;
inline constexpr int kSkillLevels = 3;  // a unit's skill and leader skill each take this many consecutive rows
inline constexpr int kMilestones = 20;

// By unit id.
extern const Table<int, UnitCol> UnitDatas;
extern const Table<int, SpecialCol> UnitSpecialDatas;

// By stored level: the gold that buys the next one.
extern const List<int> LevelUpNeedGoldData;
// [ability group][milestone]: the Upgrade or Milestone that opens at stored level 5 x milestone + 4.
extern const Table<int, int, kMilestones> UnitAbirtyGloopeDatas;

// The skills of units and enemies alike, and the passive skills of party leaders.
extern const Table<int, SkillCol> SkillDatas;
extern const Table<int, LeaderSkillCol> LeaderSkillDatas;

// The tavern's three pools, one for each rarity; ItemData::basePar chooses among them.
extern const Table<int, RecruitCol> UnitGatyaDatas_0;
extern const Table<int, RecruitCol> UnitGatyaDatas_1;
extern const Table<int, RecruitCol> UnitGatyaDatas_2;
// The same three, by rarity.
extern const List<const Table<int, RecruitCol>*> UnitGatyaPools;

// By unit id: the weights of the door-tap recruit draw.
extern const Table<int, CurveCol> UnitGetParDatas;

}  // namespace PlayerData
