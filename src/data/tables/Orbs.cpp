#include "data/ItemData.h"
#include "data/ids/OrbEffect.h"

namespace ItemData {
namespace {

// clang-format off
constexpr Row<int, OrbCol> kOrbDatas[] = {
    {OrbEffect::ChargeCut,        1,  2,  3,  4,  6,   8, 460},  // 0 Quick Skill Ring
    {OrbEffect::ChargeGrowthCut, 10, 20, 30, 40, 60,  80, 460},  // 1 Shaman Mask
    {OrbEffect::WeaponPower,     10, 20, 30, 40, 50,  60,   0},  // 2 Weapon Power Orb
    {OrbEffect::SkillDuration,   10, 19, 28, 37, 50,  70, 460},  // 3 Skill Power Ring
    {OrbEffect::Atk,              6, 10, 14, 18, 24,  31, 650},  // 4 Beast Fang
    {OrbEffect::Def,             15, 25, 35, 45, 60,  80, 760},  // 5 Spirit Charm
    {OrbEffect::Hp,              10, 18, 26, 34, 46,  60, 760},  // 6 Wild Pendant
    {OrbEffect::Advantage,       20, 35, 50, 65, 85, 120, 760},  // 7 Killer Fang
    {OrbEffect::ComboBonus,      15, 25, 35, 45, 60,  80, 760},  // 8 Heat Orb
    {OrbEffect::Disadvantage,    10, 20, 30, 40, 55,  70, 760},  // 9 Evil Eye
    {OrbEffect::SkillPower,      20, 35, 50, 65, 85, 120, 760},  // 10 Brave Badge
    {OrbEffect::CostCut,          3,  5,  7,  9, 12,  15, 760},  // 11 Energy Pot
    {OrbEffect::Damage,          10, 80, 25, 17, 40,   3,   0},  // 12 Damage Up Orb
    {OrbEffect::DamageCut,        2,  3,  4,  5,  7,  10, 500},  // 13 Aegis Earring
    {OrbEffect::PartyHp,          4,  6,  8, 10, 12,  14,   0},  // 14 Energy Orb
    {OrbEffect::StartBarrier,     6, 10, 14, 18, 25,  35, 550},  // 15 Barrier Stone
    {OrbEffect::LifeSteal,        2,  3,  4,  6,  9,  12, 425},  // 16 Reaper's Amulet
    {OrbEffect::BreakPower,      15, 25, 35, 45, 60,  80, 600},  // 17 Berserker's Bracelet
    {OrbEffect::StatusResist,    15, 30, 45, 60, 80, 100, 575},  // 18 Purification Stone
};
// clang-format on

}  // namespace

constinit const Table<int, OrbCol> OrbDatas{"OrbDatas", kOrbDatas};

}  // namespace ItemData
