/*
 * Accepts a record whose value is kRemoved or listed in GameData::CoinData, provided its seven
 * position and rotation numbers are finite.
 */
#include "state/fieldsave/CoinData.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"

bool CoinData::IsSound() const {
    const bool known = coinValue == kRemoved || GameData::CoinData.Has(coinValue);
    const auto finite = [](float value) { return std::isfinite(value); };
    return known && std::ranges::all_of(std::initializer_list<float>{posX, posY, posZ, rotX, rotY, rotZ, rotW}, finite);
}
