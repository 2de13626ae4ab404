/*
 * Holds the material cost of strengthening an item one level at a time and the amounts tied to
 * breaking it at each level. The arrays are private to this translation unit, and other code
 * reaches them through the two named tables at the end. The second array is worked out from the
 * first, so the two must change together.
 */
#include "data/ItemData.h"
#include "data/ids/MaterialKind.h"

namespace ItemData {
namespace {

// clang-format off
constexpr Row<int, RecipeCol> kKyoukaSozaiDatas[] = {
    {MaterialKind::Stone,     kNone,                   kNone,                      50,   0,  0},  // 0
    {MaterialKind::Stone,     kNone,                   kNone,                      80,   0,  0},  // 1
    {MaterialKind::Stone,     kNone,                   kNone,                     130,   0,  0},  // 2
    {MaterialKind::Stone,     kNone,                   kNone,                     200,   0,  0},  // 3
    {MaterialKind::Stone,     MaterialKind::RareStone, kNone,                     300,  10,  0},  // 4
    {MaterialKind::Stone,     MaterialKind::RareStone, kNone,                     500,  25,  0},  // 5
    {MaterialKind::Stone,     MaterialKind::RareStone, kNone,                     800,  50,  0},  // 6
    {MaterialKind::Stone,     MaterialKind::RareStone, kNone,                    1300, 100,  0},  // 7
    {MaterialKind::Stone,     MaterialKind::RareStone, kNone,                    2000, 175,  0},  // 8
    {MaterialKind::Stone,     MaterialKind::RareStone, kNone,                    2250, 275,  0},  // 9
    {MaterialKind::Stone,     MaterialKind::RareStone, kNone,                    2500, 400,  0},  // 10
    {MaterialKind::RareStone, MaterialKind::Gear,      MaterialKind::Mithril,     500,  20, 20},  // 11
    {MaterialKind::RareStone, MaterialKind::Bolt,      MaterialKind::EnergyCore,  600,  26, 26},  // 12
    {MaterialKind::RareStone, MaterialKind::Bolt,      MaterialKind::Mithril,     700,  32, 32},  // 13
    {MaterialKind::RareStone, MaterialKind::Gear,      MaterialKind::EnergyCore,  800,  38, 38},  // 14
};

// Row n is a tenth of the Stone and RareStone in recipe rows 0 to n-1, with halves rounded up. Row
// 2 is (50 + 80) / 10 = 13, and row 6 is (10 + 25) / 10 = 3.5, stored as 4. Stone stays at 1011
// from row 11 because later recipes use none. There is one row more than in the recipes, for an
// item that has been through all fifteen.
constexpr Row<int, ItemBreakCol> kItemBreakDatas[] = {
    {   0,   0},  // 0
    {   5,   0},  // 1
    {  13,   0},  // 2
    {  26,   0},  // 3
    {  46,   0},  // 4
    {  76,   1},  // 5
    { 126,   4},  // 6
    { 206,   9},  // 7
    { 336,  19},  // 8
    { 536,  36},  // 9
    { 761,  64},  // 10
    {1011, 104},  // 11
    {1011, 154},  // 12
    {1011, 214},  // 13
    {1011, 284},  // 14
    {1011, 364},  // 15
};
// clang-format on

}  // namespace

constinit const Table<int, RecipeCol> KyoukaSozaiDatas{"KyoukaSozaiDatas", kKyoukaSozaiDatas};
constinit const Table<int, ItemBreakCol> ItemBreakDatas{"ItemBreakDatas", kItemBreakDatas};

}  // namespace ItemData
