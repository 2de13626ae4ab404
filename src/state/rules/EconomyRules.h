#pragma once

#include <array>
#include <cstdint>

// Prices and payouts.
namespace GetState {

// The gold for one caught object with this gold factor.
int64_t GetCoinValue(int baseValue);

// The gold for a level-up: from a stored level (discount included), of a unit as it stands, and of the deck.
int GetLevelUpNeedGold(int level);
int GetUnitUpGreadNeedGold(int unitID);
int GetPlayerDeckLevelUpNeedGold();

// The next purchase of power seals: its price and what it gives.
int GetMusouPowerBuyGold();
int GetMusouPowerBuyPoint();

// The gems for one draw.
int GetGatyaPoint();

// What dismantling an item or an orb pays by its rarity, and the materials that an item's strengthening gives back.
int GetSellPoint(int rearty, bool orbFlg);
std::array<int, 3> AddbunkaiItem(int kyoukaNum);

}  // namespace GetState
