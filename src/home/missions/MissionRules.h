#pragma once

#include <cstdint>

// The gift missions: each pays again whenever its counter reaches a target that grows with every claim, up to a
// number of claims. The counters are kept by whatever they count; this keeps the claims.
namespace MissionRules {

int Claims(int mission);
// What the next claim needs. For the highest floor, the floors cleared.
int64_t Progress(int mission);
int64_t GetNeedBattlePower(int clearNum);
int64_t Target(int mission, int clearNum);
bool IsComplete(int mission);
bool CanClaim(int mission);
// The missions with a reward waiting.
int ReadyCount();

// Pays the next reward: gems, or scout tickets for the arena. Returns the theme::Goods that it paid.
int Claim(int mission);

}  // namespace MissionRules
