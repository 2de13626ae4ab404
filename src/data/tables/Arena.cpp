/*
 * Lays out the arena as fixed data, one row per rank, which the table at the end publishes under
 * one name. A row's position is its number, and the level shown is that number plus one, so
 * inserting or moving a row means renumbering that column. Enemy levels and room counts never fall
 * from left to right within a row, but floors may: row 39 goes 108, 110, 97. The order of rewards
 * matters too, since an unlock comes before the upgrades that build on it: BurstUnlock in row 2
 * before BurstTime in row 10, GearUnlock in row 12 before GearSlots in row 25.
 */
#include "data/GameData.h"
#include "data/ids/Upgrade.h"

namespace GameData {
namespace {

// clang-format off
// Three floors, three bosses, three room counts, three enemy levels; the level shown, the reward, the level of the loot.
constexpr Row<int, ArenaCol> kTogijyouData[] = {
    {  0,   1,   2, 10,  20,  30, 1, 1, 1,    0,    0,    2,  1, Upgrade::MaxCost,          0},  // 0
    {  2,   3,   4, -1,  -1,  -1, 1, 1, 2,    1,    2,    3,  2, Upgrade::MaxCost,          1},  // 1
    {  4,   5,   6, -1,  -1,  -1, 1, 2, 2,    4,    5,    6,  3, Upgrade::BurstUnlock,      2},  // 2
    {  6,   8,   7, -1,  -1,  -1, 2, 2, 2,    8,    9,   10,  4, Upgrade::LevelCap,         3},  // 3
    {  8,   9,  10, -1,  -1,  -1, 2, 2, 2,   12,   13,   14,  5, Upgrade::BreakUnlock,      3},  // 4
    { 10,  11,  12, -1,  -1,  -1, 2, 2, 3,   15,   16,   17,  6, Upgrade::MaxCost,          4},  // 5
    { 13,  14,  15, -1,  -1,  -1, 2, 2, 3,   19,   20,   21,  7, Upgrade::LevelCap,         5},  // 6
    { 16,  17,  18, -1,  -1,  -1, 2, 3, 3,   27,   28,   29,  8, Upgrade::ChallengeUnlock,  6},  // 7
    { 18,  19,  20, -1,  -1,  -1, 2, 3, 3,   29,   30,   31,  9, Upgrade::MaxCost,          6},  // 8
    { 20,  21,  22, -1,  -1,  -1, 3, 3, 3,   35,   36,   37, 10, Upgrade::LevelCap,         7},  // 9
    { 24,  25,  23, -1,  -1,  -1, 3, 3, 3,   44,   46,   48, 11, Upgrade::BurstTime,        8},  // 10
    { 25,  26,  27, -1,  -1,  -1, 3, 3, 3,   46,   48,   50, 12, Upgrade::MaxCost,          9},  // 11
    { 28,  29,  30, -1,  -1,  -1, 3, 3, 3,   52,   54,   56, 13, Upgrade::GearUnlock,      10},  // 12
    { 32,  33,  31, -1,  -1,  -1, 3, 3, 3,   60,   62,   64, 14, Upgrade::LevelCap,        11},  // 13
    { 34,  35,  36, -1,  -1,  -1, 3, 3, 3,   66,   68,   70, 15, Upgrade::LevelUpDiscount, 12},  // 14
    { 37,  38,  39, -1,  -1,  -1, 3, 3, 3,   72,   74,   76, 16, Upgrade::SlotUnlock,      13},  // 15
    { 40,  42,  44, -1,  -1,  -1, 3, 3, 3,   80,   82,   84, 17, Upgrade::LevelCap,        14},  // 16
    { 43,  45,  47, -1,  -1,  -1, 3, 3, 3,   88,   90,   92, 18, Upgrade::MaxCost,         15},  // 17
    { 46,  48,  50, -1,  -1,  -1, 3, 3, 3,   96,   98,  100, 19, Upgrade::OrbSlots,        16},  // 18
    { 49,  51,  53, -1,  -1,  -1, 3, 3, 3,  105,  107,  109, 20, Upgrade::LevelCap,        17},  // 19
    { 52,  54,  56, -1,  -1,  -1, 3, 3, 4,  114,  117,  120, 21, Upgrade::BurstTime,       18},  // 20
    { 57,  59,  55, -1,  -1,  -1, 3, 3, 4,  132,  135,  138, 22, Upgrade::SlotReward,      20},  // 21
    { 58,  60,  62, -1,  -1,  -1, 3, 3, 4,  136,  139,  142, 23, Upgrade::EnemyDrops,      20},  // 22
    { 61,  65,  63, -1,  -1,  -1, 3, 3, 4,  148,  151,  154, 24, Upgrade::LevelCap,        22},  // 23
    { 64,  66,  68, -1,  -1,  -1, 3, 3, 4,  162,  165,  168, 25, Upgrade::MaxCost,         22},  // 24
    { 67,  69,  71, -1,  -1,  -1, 3, 3, 4,  175,  178,  181, 26, Upgrade::GearSlots,       23},  // 25
    { 70,  72,  74, -1,  -1,  -1, 3, 3, 4,  190,  192,  195, 27, Upgrade::LevelCap,        24},  // 26
    { 73,  75,  77, -1,  -1,  -1, 3, 3, 4,  208,  210,  213, 28, Upgrade::EnemyDrops,      25},  // 27
    { 76,  78,  80, -1,  -1,  -1, 3, 3, 4,  225,  227,  229, 29, Upgrade::LevelUpDiscount, 26},  // 28
    { 81,  83,  79, -1,  -1,  -1, 3, 3, 4,  259,  261,  264, 30, Upgrade::LevelCap,        28},  // 29
    { 82,  84,  86, -1,  -1,  -1, 3, 4, 4,  267,  269,  272, 31, Upgrade::BurstTime,       28},  // 30
    { 85,  88,  87, -1,  -1,  -1, 3, 4, 4,  288,  291,  294, 32, Upgrade::EnemyDrops,      29},  // 31
    { 88,  91,  94, -1,  -1,  -1, 3, 4, 4,  314,  317,  320, 33, Upgrade::LevelCap,        30},  // 32
    { 91,  94,  95, -1,  -1,  -1, 3, 4, 4,  338,  342,  345, 34, Upgrade::SlotReward,      31},  // 33
    { 94,  97, 100, -1,  -1,  -1, 3, 4, 4,  365,  368,  372, 35, Upgrade::GearSlots,       32},  // 34
    { 97, 100, 103, -1,  -1,  94, 3, 4, 4,  397,  401,  405, 36, Upgrade::LevelCap,        33},  // 35
    {100, 103, 106, -1,  -1,  -1, 3, 4, 4,  431,  436,  440, 37, Upgrade::OrbSlots,        34},  // 36
    {103, 106, 109, -1,  -1,  97, 3, 4, 4,  464,  469,  474, 38, Upgrade::EnemyDrops,      35},  // 37
    {106, 109, 112, -1,  -1,  -1, 3, 4, 4,  499,  504,  509, 39, Upgrade::LevelCap,        36},  // 38
    {108, 110,  97, -1,  -1, 100, 3, 4, 4,  542,  547,  552, 40, Upgrade::BurstTime,       37},  // 39
    {114, 116, 118, -1,  -1,  -1, 4, 4, 4,  583,  588,  594, 41, Upgrade::LevelUpDiscount, 38},  // 40
    {120, 122, 124, -1,  -1, 103, 4, 4, 4,  625,  631,  638, 42, Upgrade::EnemyAtkCut,     41},  // 41
    {126, 128, 130, -1,  -1,  -1, 4, 4, 4,  677,  683,  690, 43, Upgrade::MaxCost,         43},  // 42
    {132, 134, 136, -1,  -1,  95, 4, 4, 4,  725,  732,  740, 44, Upgrade::BurstTime,       45},  // 43
    {138, 140, 142, -1,  -1,  -1, 4, 4, 4,  784,  792,  800, 45, Upgrade::BreakDamage,     47},  // 44
    {144, 146, 148, -1,  -1,  98, 4, 4, 5,  839,  847,  855, 46, Upgrade::LevelCap,        49},  // 45
    {150, 152, 154, -1,  -1, 101, 4, 4, 5,  918,  927,  936, 47, Upgrade::SlotReward,      51},  // 46
    {156, 158, 160, -1,  -1, 104, 4, 4, 5, 1011, 1021, 1032, 48, Upgrade::EnemyDrops,      53},  // 47
    {162, 164, 166, 99, 102, 105, 4, 4, 5, 1102, 1113, 1125, 49, Upgrade::EnemyAtkCut,     55},  // 48
    {168, 170, 171, 52, 106, 107, 5, 5, 5, 1213, 1225, 1237, 50, Upgrade::GearSlots,       57},  // 49
};
// clang-format on

}  // namespace

// Values are matched to columns by position alone, and as they are all plain int, two swapped
// neighbours would still compile. Row 7, for example, reads as floors 16, 17 and 18, -1 for all
// three bosses, room counts 2, 3 and 3, enemy levels 27, 28 and 29, level shown 8, reward
// ChallengeUnlock and loot level 6. The Upgrade names fit among the ints without a cast because
// their enum is unscoped. constinit makes the compiler reject this definition if it would need
// code run at startup, so static initializers in other source files can read the table whatever
// order they run in.
constinit const Table<int, ArenaCol> TogijyouData{"TogijyouData", kTogijyouData};

}  // namespace GameData
