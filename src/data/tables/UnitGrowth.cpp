/*
 * Supplies two constant growth tables: a list of gold costs that rises with each entry, and a grid
 * of upgrades with one row per unit type. The grid mixes plain upgrade ids with milestone markers
 * in the same int cells, so whoever reads a cell has to tell the two apart by value.
 */
#include "data/PlayerData.h"
#include "data/ids/Upgrade.h"

namespace PlayerData {
namespace {

// clang-format off
constexpr int kLevelUpNeedGoldData[] = {
          100,       200,       300,       402,       523,       669,       843,      1045,      1275,      1543,
         1851,      2217,      2649,      3159,      3760,      4465,      5291,      6256,      7382,      8692,
        10214,     11975,     14011,     16358,     19057,     22154,     25699,     29746,     34357,     39597,
        45536,     52253,     59829,     68355,     78123,     89279,    102019,    116567,    133178,    152142,
       173792,    198505,    226713,    258906,    295671,    337656,    385603,    440359,    502890,    574300,
       655851,    748981,    855337,    976795,   1115499,   1273900,   1454794,   1661375,   1897290,   2166705,
      2474377,   2825739,   3226994,   3685227,   4208529,   4806140,   5488612,   6267995,   7158051,   8174494,
      9335272,  10660881,  12174726,  13903537,  15877839,  18132492,  20707306,  23647743,  27005723,  30840536,
     35219892,  40221116,  45932515,  52454932,  59903532,  68409834,  78124030,  89217642, 101886548, 116354437,
    132876767, 151745268, 173293096, 197900716, 226002618, 258094990, 294744478, 336598194, 384395138, 438979247,
    501314300,
};

// These short names keep the grid aligned. Their values must stay distinct from the ids 5 to 16
// used beside them, or a milestone would read as an ordinary upgrade.
constexpr int kSkill = Milestone::SkillLevel;
constexpr int kLeader = Milestone::LeaderSkillLevel;
constexpr int kAllBuff = Milestone::AllBuff;

// The numbers are the Upgrade ids of the element's ATK, DEF and HP.
constexpr Row<int, int, kMilestones> kUnitAbirtyGloopeDatas[] = {
    { 5,  6,  7, kLeader,  5,  6,  7, kSkill,  5,  6,  7, kLeader,  5,  6,  7, kSkill,  5,  6,  7, kAllBuff},  // 0 fire
    { 9, 10,  8, kLeader,  9, 10,  8, kSkill,  9, 10,  8, kLeader,  9, 10,  8, kSkill,  9, 10,  8, kAllBuff},  // 1 water
    {13, 11, 12, kLeader, 13, 11, 12, kSkill, 13, 11, 12, kLeader, 13, 11, 12, kSkill, 13, 11, 12, kAllBuff},  // 2 wind
    { 7,  5,  6, kLeader,  7,  5,  6, kSkill,  7,  5,  6, kLeader,  7,  5,  6, kSkill,  7,  5,  6, kAllBuff},  // 3 fire
    { 8,  9, 10, kLeader,  8,  9, 10, kSkill,  8,  9, 10, kLeader,  8,  9, 10, kSkill,  8,  9, 10, kAllBuff},  // 4 water
    {12, 13, 11, kLeader, 12, 13, 11, kSkill, 12, 13, 11, kLeader, 12, 13, 11, kSkill, 12, 13, 11, kAllBuff},  // 5 wind
    { 6,  7,  5, kLeader,  6,  7,  5, kSkill,  6,  7,  5, kLeader,  6,  7,  5, kSkill,  6,  7,  5, kAllBuff},  // 6 fire
    {10,  8,  9, kLeader, 10,  8,  9, kSkill, 10,  8,  9, kLeader, 10,  8,  9, kSkill, 10,  8,  9, kAllBuff},  // 7 water
    {11, 12, 13, kLeader, 11, 12, 13, kSkill, 11, 12, 13, kLeader, 11, 12, 13, kSkill, 11, 12, 13, kAllBuff},  // 8 wind
    {14, 15, 16, kLeader, 14, 15, 16, kSkill, 14, 15, 16, kLeader, 14, 15, 16, kSkill, 14, 15, 16, kAllBuff},  // 9 dark
};
// clang-format on

}  // namespace

// Holds 101 costs, indexes 0 to 100. Each fits a 32-bit int, but the last six alone add up to
// 2214126347, above the 2147483647 limit, so a running total needs a wider type.
constinit const List<int> LevelUpNeedGoldData{"LevelUpNeedGoldData", kLevelUpNeedGoldData};
// Each row is five blocks of three stat ids and a milestone, giving 20 columns. Counting from 0,
// columns 3 and 11 are kLeader, 7 and 15 kSkill, and 19 kAllBuff. Rows of one element differ only
// in the rotation of the ids: fire has 5, 6, 7 in row 0, 7, 5, 6 in row 3 and 6, 7, 5 in row 6.
constinit const Table<int, int, kMilestones> UnitAbirtyGloopeDatas{"UnitAbirtyGloopeDatas", kUnitAbirtyGloopeDatas};

}  // namespace PlayerData
