#include "data/PlayerData.h"

namespace PlayerData {
namespace {

// clang-format off
constexpr Row<int, RecruitCol> kUnitGatyaDatas0[] = {
  // weight  level  unit  new
    {   100,     0,    1,   0},  // Teran of Earth
    {   100,     0,   29,   0},  // Water Priest Miledia
    {   100,     0,   14,   0},  // Whimsy Valenzo
    {   100,     0,   28,   0},  // Genius Noctar
    {   100,     1,   17,  10},  // Twistheart Veldaria
    {   100,     1,    0,  10},  // Sentinel Fein
    {   100,     2,   30,  21},  // Phantom Felix
    {   100,     4,   15,  44},  // Wanderbow Sylphina
    {   100,     6,    3,  69},  // Frostlance Lucrea
    {   100,     7,    2,  82},  // Glacier Balmond
    {   100,     9,   34, 110},  // Madwitch Vais
    {   100,    11,   16, 140},  // Wager Shenlan
};

constexpr Row<int, RecruitCol> kUnitGatyaDatas1[] = {
  // weight  level  unit  new
    {   100,     0,    4,   0},  // Blaze Blade Katia
    {   100,     0,   18,   0},  // Forestguard Thieris
    {   100,     0,   32,   0},  // Mage Tech Ars
    {   100,     1,   33,  10},  // Abyss Sister Lisette
    {   100,     2,    5,  21},  // Shadow Hunter Zex
    {   100,     2,   22,  21},  // Pirate Orphe
    {   100,     4,    7,  44},  // Berserker Eirik
    {   100,     5,   19,  56},  // Driftnoble Leonil
    {   100,     6,   31,  69},  // Flame Heir Lilica
    {   100,     7,   38,  82},  // Taboo Saint Eliot
    {   100,     8,    6,  96},  // Steelbreaker Reinas
    {   100,     8,   36,  96},  // Wild Queen Philidia
    {   100,     9,   35, 110},  // Hermit Ordiss
    {   100,     9,   20, 110},  // Blackspy Kureha
    {   100,    12,    8, 156},  // Weaver Mervalys
};

constexpr Row<int, RecruitCol> kUnitGatyaDatas2[] = {
  // weight  level  unit  new
    {   100,     3,   26,  30},  // Verdwind Ciel
    {   100,     3,   11,  32},  // Golden Lion Aion
    {   100,     3,   25,  32},  // Whitewing Exilis
    {   100,     4,   13,  44},  // Dark Knight Valdias
    {   100,     5,   39,  56},  // Nightwitch Agreena
    {   100,     5,   23,  56},  // Fiststar Mira
    {   100,     6,   10,  69},  // Aquamancer Phiria
    {   100,     7,   27,  82},  // Moonring Lunaria
    {   100,     8,   37,  96},  // Magigirl Rurika
    {   100,    10,    9, 125},  // Dawnblade Julius
    {   100,    10,   21, 125},  // Runaway Maki
    {   100,    10,   12, 125},  // Windseer Shanan
    {   100,    11,   41, 140},  // Flamedrake Kaguya
    {   100,    11,   40, 140},  // Ocean Judge Lux
    {   100,    12,   24, 156},  // Cursebreaker Carmilla
    {   100,    13,   42, 172},  // Blazing Warrior Alphad
    {   100,    13,   43, 172},  // Iceblossom Witch Fioretta
    {   100,    13,   44, 172},  // Deepgreen Witch Elne
    {   100,  1000,   45, 172},  // Nerezza, Servant of Darkness
};

constexpr const Table<int, RecruitCol>* kUnitGatyaPools[] = {
    &UnitGatyaDatas_0, &UnitGatyaDatas_1, &UnitGatyaDatas_2,
};

constexpr Row<int, CurveCol> kUnitGetParDatas[] = {
  // id  first  base  growth   cap  start  decline
    { 0,     0, 1000,     10, 1000,    10,       0},  // Sentinel Fein
    { 1,     0, 1000,     10, 1000,    10,       0},  // Teran of Earth
    { 2,     0, 1000,     10, 1000,    10,       0},  // Glacier Balmond
    { 3,     0, 1000,     10, 1000,    10,       0},  // Frostlance Lucrea
    { 4,     0, 1000,     10, 1000,    10,       0},  // Blaze Blade Katia
    { 5,     0, 1000,     10, 1000,    10,       0},  // Shadow Hunter Zex
    { 6,     0, 1000,     10, 1000,    10,       0},  // Steelbreaker Reinas
    { 7,     0, 1000,     10, 1000,    10,       0},  // Berserker Eirik
    { 8,     0, 1000,     10, 1000,    10,       0},  // Weaver Mervalys
    { 9,     0, 1000,     10, 1000,    10,       0},  // Dawnblade Julius
    {10,     0, 1000,     10, 1000,    10,       0},  // Aquamancer Phiria
    {11,     0, 1000,     10, 1000,    10,       0},  // Golden Lion Aion
    {12,     0, 1000,     10, 1000,    10,       0},  // Windseer Shanan
    {13,     0, 1000,     10, 1000,    10,       0},  // Dark Knight Valdias
    {14,     0, 1000,     10, 1000,    10,       0},  // Whimsy Valenzo
    {15,     0, 1000,     10, 1000,    10,       0},  // Wanderbow Sylphina
    {16,     0,  800,     10,  800,    10,       0},  // Wager Shenlan
    {17,     0,  800,     10,  800,    10,       0},  // Twistheart Veldaria
    {18,     0,  800,     10,  800,    10,       0},  // Forestguard Thieris
    {19,     0,  800,     10,  800,    10,       0},  // Driftnoble Leonil
    {20,     0,  800,     10,  800,    10,       0},  // Blackspy Kureha
    {21,     0,  800,     10,  800,    10,       0},  // Runaway Maki
    {22,     0,  800,     10,  800,    10,       0},  // Pirate Orphe
    {23,     0,  800,     10,  800,    10,       0},  // Fiststar Mira
    {24,     0,  800,     10,  800,    10,       0},  // Cursebreaker Carmilla
    {25,     0,  800,     10,  800,    10,       0},  // Whitewing Exilis
    {26,     0,  800,     10,  800,    10,       0},  // Verdwind Ciel
    {27,     0,  800,     10,  800,    10,       0},  // Moonring Lunaria
    {28,     0,  800,     10,  800,    10,       0},  // Genius Noctar
    {29,     0,  800,     10,  800,    10,       0},  // Water Priest Miledia
    {30,     0,  800,     10,  800,    10,       0},  // Phantom Felix
    {31,     0,  300,     10,  304,    10,       0},  // Flame Heir Lilica
    {32,     0,  300,     10,  304,    10,       0},  // Mage Tech Ars
    {33,     0,  300,     10,  304,    10,       0},  // Abyss Sister Lisette
    {34,     0,  300,     10,  304,    10,       0},  // Madwitch Vais
    {35,     0,  300,     10,  304,    10,       0},  // Hermit Ordiss
    {36,     0,  300,     10,  304,    10,       0},  // Wild Queen Philidia
    {37,     0,  300,     10,  304,    10,       0},  // Magigirl Rurika
    {38,     0,  300,     10,  304,    10,       0},  // Taboo Saint Eliot
    {39,     0,  300,     10,  304,    10,       0},  // Nightwitch Agreena
    {40,     0,  300,     10,  304,    10,       0},  // Ocean Judge Lux
    {41,     0,  300,     10,  304,    10,       0},  // Flamedrake Kaguya
    {42,     0,  300,     10,  304,    10,       0},  // Blazing Warrior Alphad
    {43,     0,  300,     10,  304,    10,       0},  // Iceblossom Witch Fioretta
    {44,     0,  300,     10,  304,    10,       0},  // Deepgreen Witch Elne
    {45,     0,  300,     10,  304,    10,       0},  // Nerezza, Servant of Darkness
};
// clang-format on

}  // namespace

constinit const Table<int, RecruitCol> UnitGatyaDatas_0{"UnitGatyaDatas_0", kUnitGatyaDatas0};
constinit const Table<int, RecruitCol> UnitGatyaDatas_1{"UnitGatyaDatas_1", kUnitGatyaDatas1};
constinit const Table<int, RecruitCol> UnitGatyaDatas_2{"UnitGatyaDatas_2", kUnitGatyaDatas2};
constinit const List<const Table<int, RecruitCol>*> UnitGatyaPools{"UnitGatyaPools", kUnitGatyaPools};
constinit const Table<int, CurveCol> UnitGetParDatas{"UnitGetParDatas", kUnitGetParDatas};

}  // namespace PlayerData
