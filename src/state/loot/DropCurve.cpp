/*
 * Computes weights per floor and draws from weighted lists.
 */
#include "state/loot/DropCurve.h"

#include <algorithm>

#include "state/Arithmetic.h"

int DropCurve::WeightAt(int mission) const {
    const int64_t floor = mission;
    // With first 5, base 10, growth 2, cap 20, start 12 and decline 3, floor 15 is capped at 20,
    // then loses 9: 11.
    const int64_t grown = std::min<int64_t>(cap, base + growth * (floor - first));
    return ToInt(grown - decline * std::max<int64_t>(floor - start, 0));
}

int TotalWeight(std::span<const DropItemDataList> list) {
    int total = 0;
    for (const auto& entry : list) total += entry.dropPar;
    return total;
}

int PickByWeight(std::span<const DropItemDataList> list, int roll) {
    int sum = 0;
    for (const auto& entry : list) {
        sum += entry.dropPar;
        if (sum > roll) return entry.itemID;
    }
    return -1;
}
