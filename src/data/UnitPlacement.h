#pragma once

#include "data/Columns.h"
#include "data/Table.h"

// How each unit's full picture is fitted into the five screens that show it, by unit id.
namespace TextData {

extern const Table<int, PlacementCol> UnitHomeSpriteData;     // the home screen
extern const Table<int, PlacementCol> DetealUnitSpriteData;   // the unit detail window
extern const Table<int, PlacementCol> UnitGatyacData;         // the recruiting reveal
extern const Table<int, PlacementCol> UnitLimitBreakEffData;  // the burst
extern const Table<int, PlacementCol> UnitSkillCutInData;     // the skill cut-in

}  // namespace TextData
