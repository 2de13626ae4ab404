/*
 * Defines the slot machine's payouts and odds as three constant integer tables. The group column
 * of the first holds 0 to 4, matching the five rows of the second, whose six columns in turn match
 * the six rows of the third. Adding a group or a column therefore means extending its counterpart
 * too.
 */
#include "data/GameData.h"
#include "data/ids/ObjectId.h"

namespace GameData {
namespace {

// clang-format off
constexpr Row<int, SlotCol> kSlotData[] = {
  // from  object                 effect  at  group  two  three  weight
    {   4, ObjectId::NormalCoin,      18,  2,     0,   5,    25,    140},  // 0
    {   4, ObjectId::TreasureBox,     18,  2,     0,   3,    12,     80},  // 1
    {   4, ObjectId::GoldChest,       18,  2,     3,   3,    12,     20},  // 2
    {   4, ObjectId::FireCoin,        18,  2,     0,   5,    25,    100},  // 3
    {   4, ObjectId::WaterCoin,       18,  2,     0,   5,    25,    100},  // 4
    {   4, ObjectId::WindCoin,        18,  2,     0,   5,    25,    100},  // 5
    {   4, ObjectId::AllCoin,         18,  2,     1,   5,    25,     60},  // 6
    {   4, ObjectId::SmallJewel,      18,  2,     2,   5,    25,     60},  // 7
    {   4, ObjectId::MidJewel,        18,  2,     3,   5,    25,     40},  // 8
    {   4, ObjectId::Gem,             18,  2,     2,   5,    25,     60},  // 9
    {   4, ObjectId::Potion,          18,  2,     1,   5,    25,    100},  // 10
    {   4, ObjectId::SkillCoin,       18,  2,     0,   5,    25,     85},  // 11
    {   4, SlotPayout::CoinMix,       18,  2,     4,  10,    50,     30},  // 12
    {   4, ObjectId::Orb,             18,  2,     3,   5,    25,     25},  // 13
};

// Every row adds up to 1000, so raising one cell means lowering another. Higher groups shift the
// share rightwards: group 0 has 800 in the first column, group 4 only 50.
constexpr Row<int, int, kSlotExpectations> kSlotKitaitiGloopDatas[] = {
    {800, 150,  40,   8,   2,   0},  // 0
    {420, 400, 100,  50,  25,   5},  // 1
    {150, 350, 250, 150,  70,  30},  // 2
    { 75, 125, 300, 250, 150, 100},  // 3
    { 50,  50,  50, 300, 300, 250},  // 4
};

// Neither column falls from row to row, and the second value never exceeds the first.
constexpr Row<int, SlotCopyCol> kSlotTyuusennDatas[] = {
    {  0,   0},  // 0
    { 15,   0},  // 1
    { 30,  10},  // 2
    { 50,  25},  // 3
    { 80,  50},  // 4
    {100, 100},  // 5
};
// clang-format on

}  // namespace

// The weights total 1000, so NormalCoin's 140 is a 14% share; changing one weight alters every
// row's share.
constinit const Table<int, SlotCol> SlotData{"SlotData", kSlotData};
constinit const Table<int, int, kSlotExpectations> SlotKitaitiGloopDatas{"SlotKitaitiGloopDatas",
                                                                         kSlotKitaitiGloopDatas};
constinit const Table<int, SlotCopyCol> SlotTyuusennDatas{"SlotTyuusennDatas", kSlotTyuusennDatas};

}  // namespace GameData
