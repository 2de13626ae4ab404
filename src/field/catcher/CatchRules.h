#pragma once

#include <cstdint>

// What the catcher and the gutters both do to the party.
namespace CatchRules {

// value x share / 10000, divided in single precision as the catch rules take it.
int64_t TenThousandths(int64_t value, int64_t share);

// The party is hurt through its barrier, may fall, and is shown the damage.
void HurtParty(int64_t damage, int popup);

// Heals the party by so many ten-thousandths of its maximum HP, with the catch-heal upgrade on top.
void CoinHeal(int tenThousandths, bool effect);

}  // namespace CatchRules
