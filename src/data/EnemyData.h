#pragma once

#include "data/Columns.h"
#include "data/Table.h"

enum class EnemyCol {
    Picture,  // also the row of the two placement tables
    Atk,      // the six stats are in hundredths
    AtkGrowth,
    Def,
    DefGrowth,
    Hp,
    HpGrowth,
    AttackTurns,  // shots between two attacks
    Skill,        // row of SkillDatas, or kNone
    Element,      // Element
    Coins,        // objects dropped on death
    BreakPoints,  // size of the break gauge
    Count
};

// An enemy in its room. The picture is an upright sheet ten field units square at scale 1, placed by its centre.
// Every picture is square: where a row's width and height differ, show it at the height so that it keeps its shape.
enum class EnemyGraficCol {
    ScaleX,  // width
    ScaleZ,  // height
    OffsetY,
    OffsetZ,
    ShadowScaleX,  // the shadow at its feet; a scale of 0 hides it
    ShadowScaleY,
    ShadowX,
    Count
};

// CurveCol's weight curve, for the enemies of one encounter group.
enum class EncounterCol { Id, Group, First, Base, Growth, Cap, DeclineStart, Decline, Count };

// The monsters: their strength, where they are met and how they are shown.
namespace EnemyData {

inline constexpr int kFeverEnemy = 65;  // the harmless keeper of the treasure vault

// By enemy id.
extern const Table<int, EnemyCol> EnemyDatas;

// By picture id: in the room, and in the skill cut-in.
extern const Table<float, EnemyGraficCol> EnemyGraficDatas;
extern const Table<float, PlacementCol> EnemyCutinDatas;

// One row for each enemy that ordinary rooms can hold.
extern const Table<int, EncounterCol> EnemyEncountDatas;

}  // namespace EnemyData
