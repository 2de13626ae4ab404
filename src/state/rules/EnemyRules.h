#pragma once

#include <cstdint>

// How strong the enemy of this room is.
namespace GetState {

float GetEnemyLEvel();
int64_t GetEnemyHP(float level, int EnemyID);
int64_t GetEnemyATK(float level, int EnemyID);
int64_t GetEnemyDEF(float level, int EnemyID);

}  // namespace GetState
