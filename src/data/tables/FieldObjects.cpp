/*
 * Describes the objects that can lie on the field and how often each one turns up in a given drop
 * set. The two tables are joined by position: column n of a drop set is the weight of row n in the
 * object table. Reordering or inserting objects therefore shifts the meaning of the weight
 * columns, and nothing here would fail to compile. The weights cover objects 0 to 26, so Material
 * Box (27) and Dark Coin (28) have no column and cannot come from these sets.
 */
#include "data/GameData.h"
#include "data/ids/ObjectKind.h"

namespace GameData {
namespace {

// clang-format off
constexpr Row<int, CoinCol> kCoinData[] = {
  // kind                      param  gold  turns  harmful  heal
    {ObjectKind::Coin,             1,    1,     0,       0,  100},  // 0 Normal Coin
    {ObjectKind::Box,              0,    0,     0,       0,    0},  // 1 Treasure Box
    {ObjectKind::Box,              1,    0,     0,       0,    0},  // 2 Gold Chest
    {ObjectKind::ElementCoin,      0,    1,     0,       0,  150},  // 3 Fire Coin
    {ObjectKind::ElementCoin,      1,    1,     0,       0,  150},  // 4 Water Coin
    {ObjectKind::ElementCoin,      2,    1,     0,       0,  150},  // 5 Wind Coin
    {ObjectKind::ElementCoin,      3,    1,     0,       0,  200},  // 6 All Coin
    {ObjectKind::Jewel,            0,    6,     0,       0,    0},  // 7 Small Jewel
    {ObjectKind::Jewel,            0,   15,     0,       0,    0},  // 8 Mid Jewel
    {ObjectKind::Gem,              0,   10,     0,       0,    0},  // 9 Gem
    {ObjectKind::Potion,          10,    0,     0,       0,    0},  // 10 Potion
    {ObjectKind::Potion,          25,    0,     0,       0,    0},  // 11 Hi Potion
    {ObjectKind::StatusPotion,     0,    0,     5,       1,    0},  // 12 Paralysis Potion
    {ObjectKind::StatusPotion,     2,    0,     5,       1,    0},  // 13 Seal Potion
    {ObjectKind::StatusPotion,     1,    0,     5,       1,    0},  // 14 Poison Potion
    {ObjectKind::SpikeBall,        7,    0,     0,       1,    0},  // 15 Spike Ball
    {ObjectKind::OrbPoint,         1,    0,     0,       0,    0},  // 16 Orb
    {ObjectKind::DarkPotion,      10,    0,     0,       1,    0},  // 17 Dark Potion
    {ObjectKind::DeadCoin,        -1,    0,     0,       1,    0},  // 18 Dead Coin
    {ObjectKind::AbyssJar,         1,    0,     0,       1,    0},  // 19 Abyss Jar
    {ObjectKind::PowerPotion,      1,    0,     0,       0,    0},  // 20 Power Potion
    {ObjectKind::SkillCoin,        1,    0,     0,       1,    0},  // 21 Dark Skill Coin
    {ObjectKind::SkillCoin,       -1,    0,     0,       0,    0},  // 22 Skill Coin
    {ObjectKind::SlotCoin,        -1,    0,     0,       0,    0},  // 23 Slot Coin
    {ObjectKind::Bomb,             0,    0,     0,       1,    0},  // 24 Bomb
    {ObjectKind::BarrierCore,     15,    0,     0,       0,    0},  // 25 Barrier Core
    {ObjectKind::DarkBarrier,     15,    0,     0,       1,    0},  // 26 Dark Barrier
    {ObjectKind::MaterialBox,      0,    0,     0,       0,    0},  // 27 Material Box
    {ObjectKind::ElementCoin,      3,    1,     0,       0,  200},  // 28 Dark Coin
};

// Sets 2 to 4 favour one element, 5 has no healing, 6 to 10 are full of traps and 13 is the treasure vault's.
constexpr Row<int, int, kRandomDropObjects> kObjInstanceParData[] = {
  //   0    1   2   3   4   5   6   7   8    9  10  11   12   13   14   15  16  17  18  19  20  21  22  23  24  25  26
    {515,  85,  5, 30, 30, 30, 15, 12,  5, 125, 80, 10,   7,   7,   7,   7, 10,  0,  0,  0,  0,  0,  0,  0,  0, 20,  0},  // 0
    {436,  85,  5, 35, 35, 35, 10, 15,  5, 125, 80, 20,  15,  15,   0,   0, 10,  0, 14, 14,  0,  0, 16,  0, 10, 20,  0},  // 1
    {515,  85,  5, 90,  0,  0, 15, 12,  5, 125, 80, 10,   7,   7,   7,   7, 10,  0,  0,  0,  0,  0,  0,  0,  0, 20,  0},  // 2
    {515,  85,  5,  0, 90,  0, 15, 12,  5, 125, 80, 10,   7,   7,   7,   7, 10,  0,  0,  0,  0,  0,  0,  0,  0, 20,  0},  // 3
    {515,  85,  5,  0,  0, 90, 15, 12,  5, 125, 80, 10,   7,   7,   7,   7, 10,  0,  0,  0,  0,  0,  0,  0,  0, 20,  0},  // 4
    {575,  85,  5, 40, 40, 40, 20, 15,  5, 125,  0,  0,  10,  10,  10,  10, 10,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 5
    {345,  50,  1,  9,  9,  9,  3,  0,  0, 125, 60,  5,   5,   5, 340,   5, 10,  0,  0,  0,  0,  0,  0,  0, 10,  9,  0},  // 6
    {445,  50,  1, 20, 20, 20,  5,  0,  0, 125, 60,  5,   8,   8,   8, 200, 10,  0,  0,  0,  0,  0,  0,  0,  6,  9,  0},  // 7
    {345,  50,  1,  9,  9,  9,  3,  0,  0, 125, 60,  5, 340,   5,   5,   5, 10,  0,  0,  0,  0,  0,  0,  0, 10,  9,  0},  // 8
    {345,  50,  1,  9,  9,  9,  3,  0,  0, 125, 60,  5,   5, 340,   5,   5, 10,  0,  0,  0,  0,  0,  0,  0, 10,  9,  0},  // 9
    {245,  50,  1,  5,  5,  5,  1,  0,  0, 125, 40,  5, 120, 120, 120, 120, 10,  0,  0,  0,  0,  0,  0,  0, 20,  8,  0},  // 10
    {395,  95,  5, 25, 25, 25, 10, 15,  5, 125, 70, 10,   7,   7,   7,   7, 10, 30, 30, 30, 12, 30, 10,  0,  0, 15,  0},  // 11
    {445,  95,  5, 28, 28, 28, 13, 12,  5, 125, 75, 10,   7,   7,   7,   7, 10,  7,  7,  7, 25,  7, 25,  0,  0, 15,  0},  // 12
    {485, 160, 20,  0,  0,  0,  0, 50, 25, 200,  0,  0,   0,   0,   0,   0, 10,  0,  0,  0,  0,  0,  0, 50,  0,  0,  0},  // 13
};
// clang-format on

}  // namespace

// Kind alone does not identify an object; rows sharing a kind differ by param and the other
// columns. The status potions use param 0, 2 and 1 for paralysis, seal and poison, so param does
// not follow row order. The harmful flag is also set per row: SkillCoin is harmful in row 21 with
// param 1 and harmless in row 22 with param -1. All Coin and Dark Coin hold identical values and
// can be told apart only by their index, 6 or 28.
constinit const Table<int, CoinCol> CoinData{"CoinData", kCoinData};
// The weights of every set add up to 1000, so a weight reads as tenths of a percent: 515 for
// Normal Coin in set 0 is 51.5%. Keep that total when tuning by taking from one column what is
// given to another, as set 2 does by moving the 30 + 30 of Water and Wind onto Fire to make 90. A
// zero keeps an object out of the set: Slot Coin has a weight only in set 13, and Dark Barrier has
// none in any set.
constinit const Table<int, int, kRandomDropObjects> ObjInstanceParData{"ObjInstanceParData", kObjInstanceParData};

}  // namespace GameData
