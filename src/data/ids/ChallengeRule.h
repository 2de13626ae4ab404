#pragma once

// The label on a challenge dungeon's plate. It tells what the dungeon's other columns do and has no effect itself.
namespace ChallengeRule {
enum : int {
    MoreTraps = 0,
    FireBoosted = 1,
    WaterBoosted = 2,
    WindBoosted = 3,
    Endurance = 4,
    SuperBoss = 5,
    BossRush = 6,
    Count = 7,
};
}  // namespace ChallengeRule

// Where a challenge dungeon's enemies come from when it names no floor.
namespace EncounterSource {
enum : int {
    LastClearedFloor = -2,
    OwnEnemies = -1,  // ChallengeCol::Enemy
};
}  // namespace EncounterSource
