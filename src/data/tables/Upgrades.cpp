#include "data/GameData.h"

namespace GameData {
namespace {

// clang-format off
constexpr Row<int, UpgradeCol> kMusouPowerData[] = {
    {10},  // 0 MaxCost
    { 5},  // 1 LevelCap
    {10},  // 2 CatchHeal
    { 1},  // 3 EnemyDrops
    { 5},  // 4 EquipmentBonus
    { 5},  // 5 FireAtk
    { 5},  // 6 FireDef
    { 5},  // 7 FireHp
    { 5},  // 8 WaterAtk
    { 5},  // 9 WaterDef
    { 5},  // 10 WaterHp
    { 5},  // 11 WindAtk
    { 5},  // 12 WindDef
    { 5},  // 13 WindHp
    {20},  // 14 DarkAtk
    {20},  // 15 DarkDef
    {20},  // 16 DarkHp
    { 1},  // 17 BurstUnlock
    {10},  // 18 BurstTime
    { 1},  // 19 SlotUnlock
    {15},  // 20 SlotReward
    { 1},  // 21 ChallengeUnlock
    { 1},  // 22 OrbSlots
    { 5},  // 23 LevelUpDiscount
    { 1},  // 24 BreakUnlock
    { 1},  // 25 GearUnlock
    { 1},  // 26 GearSlots
    { 5},  // 27 EnemyAtkCut
    {15},  // 28 BreakDamage
};

constexpr Row<int, BuyPointCol> kMusouPowerBuyPoint[] = {
    { 10,   50000},  // 0
    { 15,   75000},  // 1
    { 20,  112500},  // 2
    { 25,  162500},  // 3
    { 30,  225000},  // 4
    { 35,  300000},  // 5
    { 40,  387500},  // 6
    { 45,  487500},  // 7
    { 50,  600000},  // 8
    { 55,  725000},  // 9
    { 60,  862500},  // 10
    { 65, 1012500},  // 11
    { 70, 1175000},  // 12
    { 75, 1350000},  // 13
    { 80, 1537500},  // 14
    { 85, 1737500},  // 15
    { 90, 1950000},  // 16
    { 95, 2175000},  // 17
    {100, 2412500},  // 18
};
// clang-format on

}  // namespace

constinit const Table<int, UpgradeCol> MusouPowerData{"MusouPowerData", kMusouPowerData};
constinit const Table<int, BuyPointCol> MusouPowerBuyPoint{"MusouPowerBuyPoint", kMusouPowerBuyPoint};

}  // namespace GameData
