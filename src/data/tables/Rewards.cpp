/*
 * Holds the shop, mission and threshold numbers as compile-time arrays private to this translation
 * unit. Other code reaches them through the named Table and List objects defined at the end, so a
 * change to an array's values needs no change there.
 */
#include "data/GameData.h"
#include "data/ids/MaterialKind.h"

namespace GameData {
namespace {

// clang-format off
constexpr Row<int, ShopCol> kGameShopData[] = {
  // gems  count  material
    {1000,   300, MaterialKind::Stone     },  // 0
    {2000,   100, MaterialKind::RareStone },  // 1
    { 900,     1, MaterialKind::Gear      },  // 2
    { 900,     1, MaterialKind::Mithril   },  // 3
    { 900,     1, MaterialKind::Bolt      },  // 4
    { 900,     1, MaterialKind::EnergyCore},  // 5
    {5000,    30, MaterialKind::RareStone },  // 6
};

// Rows carry no id field, so inserting or reordering one shifts the numbers in the trailing
// comments.
constexpr Row<int, MissionCol> kGiftMissionDatas[] = {
  // step  reward  times
    {   2,    100,    75},  // 0 Floors
    {  30,     50,   100},  // 1 Treasures
    {   3,     30,    14},  // 2 Recruits
    {  20,     25,    20},  // 3 Combo
    {   3,    200,    30},  // 4 Challenges
    {   1,    100,    11},  // 5 BattlePower
    {   5,     50,    20},  // 6 TimedBonuses
    {   1,    100,    50},  // 7 ArenaRanks
};

// Ascending, with 11 entries, the same number as the times value in the BattlePower mission row.
constexpr int kBattlePowerTargets[] = {
        500,    2000,    5000,   10000,   25000,   50000,  100000,  200000,  500000, 1000000, 2500000,
};

// The last two entries are both 10000, so the sequence never falls but is not strictly increasing.
constexpr std::int64_t kPremiamCketNeedNum[] = {
      300,   600,  1200,  1800,  2500,  3200,  4000,  4800,  5800,  7000,  8400, 10000, 10000,
};
// clang-format on

}  // namespace

// constinit rejects any initializer that would need to run at startup, so static initializers
// elsewhere can read these objects regardless of order.
constinit const Table<int, ShopCol> GameShopData{"GameShopData", kGameShopData};
constinit const Table<int, MissionCol> GiftMissionDatas{"GiftMissionDatas", kGiftMissionDatas};
constinit const List<int> BattlePowerTargets{"BattlePowerTargets", kBattlePowerTargets};
constinit const List<std::int64_t> PremiamCketNeedNum{"PremiamCketNeedNum", kPremiamCketNeedNum};

}  // namespace GameData
