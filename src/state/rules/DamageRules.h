#pragma once

#include <cstdint>

// What a blow does. "Zokusei" is the attribute of the hit, "aiteZokusei" that of its target.
namespace GetState {

// What ZokuseBairitu gives before orbs, and the attribute of hits that always have the advantage.
inline constexpr float kAdvantage = 0.5f;
inline constexpr float kDisadvantage = -0.25f;
inline constexpr int kSpecialAttribute = 400;

// One hit of the unit in party slot partyID.
int64_t GetPlayerDamage(int64_t atk, int partyID, int64_t def, int zokusei, int aiteZokusei);

// One enemy attack on the party.
int64_t GetEnemyDamage(int64_t enemyATK);

// The share that the attributes add to a hit. With unitID -1, no orbs count.
float ZokuseBairitu(int zokusei, int aiteZokusei, int unitID);

// The bonus of the current combo, in percent.
int GetConboBairitu();

}  // namespace GetState
