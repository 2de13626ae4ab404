#pragma once

// Every fifth level a unit reaches a milestone of its ability group: an upgrade, a better skill or leader skill, a
// boost for all units, or its special powers. Resetting the level takes the upgrades back.
namespace Milestones {

inline constexpr int kLevelsPerMilestone = 5;

// What milestone `i` (from 0) of the unit gives: an Upgrade, a Milestone value, or kNone.
int Entry(int unit, int i);

// Adds `change` (1 on reaching it, -1 on a reset) to the upgrade levels that milestone `i` grants. A fire, water or
// wind stat raises the light and dark one as well. The skills' and special powers' milestones count from the level
// itself, so they change nothing stored.
void Apply(int unit, int i, int change);

}  // namespace Milestones
