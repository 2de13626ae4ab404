#pragma once

#include <cstdint>

// One row of the battle's damage ranking.
struct RankingDataList {
    int64_t damage = 0;
    int unitID = 0;
};
