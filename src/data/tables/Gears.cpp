/*
 * Defines the gears and the materials needed to raise them. A gear's recipe column holds a number
 * from 0 to 2, which is the position of its cost table in the pointer list at the end; the row
 * inside that table then gives three material kinds followed by their three amounts. Several gears
 * share one cost table, so editing a recipe changes the price for all of them. The order of the
 * list matters as much as the contents of the tables.
 */
#include "data/GameData.h"
#include "data/ids/MaterialKind.h"

namespace GameData {
namespace {

// clang-format off
constexpr Row<int, GearCol> kGiarData[] = {
  // every  effect    +  subject  cut  max  recipe  unlock
    {   24,     10,   0,       0,   2,   9,      2,      3},  // 0 Push Gear
    {   19,      1, 100,       0,   1,   9,      0,     -1},  // 1 Holy Grail
    {   34,     11,   1,       0,   1,   9,      0,     16},  // 2 Herb Mortar
    {   30,      8,   0,       0,   2,   9,      0,      6},  // 3 Sealing Purple Smoke
    {   45,      3,   1,       0,   0,   9,      1,     33},  // 4 Paralysis Spray
    {   15,      2,   2,       0,   0,   9,      2,     24},  // 5 Side Gear
    {   39,      5,  78,       0,   1,   9,      1,      9},  // 6 Grimoire
    {   19,     12,   2,       0,   1,   9,      1,      1},  // 7 Protect Potion
    {   20,     14,   4,       0,   0,   9,      2,     12},  // 8 Power Potion
    {   36,      5,   0,       0,   2,   9,      1,     20},  // 9 Magic Hourglass
    {   16,      3,   1,       0,   0,   9,      0,     28},  // 10 Alchemy Box
};

// Recipe 0, used by Holy Grail, Herb Mortar, Sealing Purple Smoke and Alchemy Box. Amounts pair
// with kinds by position, so row 0 asks for 2 Gear, 2 Mithril and 1 EnergyCore. Rows 0 to 8
// together come to 56, 44 and 32.
constexpr Row<int, RecipeCol> kGiaKyoukaSozaiData0[] = {
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore,  2, 2, 1},  // 0
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore,  3, 3, 2},  // 1
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore,  5, 4, 2},  // 2
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore,  6, 4, 3},  // 3
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore,  6, 5, 4},  // 4
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore,  7, 6, 4},  // 5
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore,  8, 6, 5},  // 6
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore,  9, 7, 5},  // 7
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore, 10, 7, 6},  // 8
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore, 11, 7, 7},  // 9
    {MaterialKind::Gear, MaterialKind::Mithril, MaterialKind::EnergyCore, 12, 8, 7},  // 10
};

// Recipe 1 has the same amounts as recipe 0 row by row, but Mithril takes the largest share and
// Bolt the second. A balance change meant for all gears has to be repeated in all three arrays.
constexpr Row<int, RecipeCol> kGiaKyoukaSozaiData1[] = {
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore,  2, 2, 1},  // 0
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore,  3, 3, 2},  // 1
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore,  5, 4, 2},  // 2
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore,  6, 4, 3},  // 3
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore,  6, 5, 4},  // 4
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore,  7, 6, 4},  // 5
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore,  8, 6, 5},  // 6
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore,  9, 7, 5},  // 7
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore, 10, 7, 6},  // 8
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore, 11, 7, 7},  // 9
    {MaterialKind::Mithril, MaterialKind::Bolt, MaterialKind::EnergyCore, 12, 8, 7},  // 10
};

// Recipe 2 completes the rotation: Bolt leads and Gear comes second, while EnergyCore stays third
// as in the other two. Each of Gear, Mithril and Bolt is thus the main cost of exactly one recipe.
constexpr Row<int, RecipeCol> kGiaKyoukaSozaiData2[] = {
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore,  2, 2, 1},  // 0
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore,  3, 3, 2},  // 1
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore,  5, 4, 2},  // 2
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore,  6, 4, 3},  // 3
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore,  6, 5, 4},  // 4
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore,  7, 6, 4},  // 5
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore,  8, 6, 5},  // 6
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore,  9, 7, 5},  // 7
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore, 10, 7, 6},  // 8
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore, 11, 7, 7},  // 9
    {MaterialKind::Bolt, MaterialKind::Gear, MaterialKind::EnergyCore, 12, 8, 7},  // 10
};

// Entry order must match the recipe numbers in the gear rows. Push Gear has recipe 2, which leads
// to the third pointer and, at row 0, to 2 Bolt, 2 Gear and 1 EnergyCore. The tables are defined
// further down, so this relies on their declarations from an included header; taking their
// addresses is still a constant expression because they have static storage.
constexpr const Table<int, RecipeCol>* kGiaKyoukaSozaiDatas[] = {
    &GiaKyoukaSozaiData_0, &GiaKyoukaSozaiData_1, &GiaKyoukaSozaiData_2,
};
// clang-format on

}  // namespace

// A new gear needs a recipe value that exists in the list, currently 0 to 2. Every gear has a max
// of 9, which fits the cost tables' rows 0 to 10; check those rows before raising it. Holy Grail
// is the only row with -1 for unlock.
constinit const Table<int, GearCol> GiarData{"GiarData", kGiarData};
constinit const Table<int, RecipeCol> GiaKyoukaSozaiData_0{"GiaKyoukaSozaiData_0", kGiaKyoukaSozaiData0};
constinit const Table<int, RecipeCol> GiaKyoukaSozaiData_1{"GiaKyoukaSozaiData_1", kGiaKyoukaSozaiData1};
constinit const Table<int, RecipeCol> GiaKyoukaSozaiData_2{"GiaKyoukaSozaiData_2", kGiaKyoukaSozaiData2};
// Holds pointers to the three tables above, not copies of their rows. With constinit the build
// fails if any of this would need run-time initialisation, so code running during static start-up
// can already read it.
constinit const List<const Table<int, RecipeCol>*> GiaKyoukaSozaiDatas{"GiaKyoukaSozaiDatas", kGiaKyoukaSozaiDatas};

}  // namespace GameData
