#include "data/PlayerData.h"
#include "data/ids/Element.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/WeaponKind.h"

namespace PlayerData {
namespace {

// clang-format off
constexpr Row<int, UnitCol> kUnitDatas[] = {
  //  atk    +   def    +    hp    +  weapon             lead  skill  element         rar  cost  grp
    { 709, 354, 1668, 834, 1363, 681, WeaponKind::Sword,    0,     0, Element::Wind,    0,   10,   2},  // 0 Fein
    {1373, 687, 1308, 654,  959, 480, WeaponKind::Sword,    3,     3, Element::Fire,    0,   10,   0},  // 1 Teran
    {1581, 790,  763, 382, 1548, 774, WeaponKind::Sword,    6,     6, Element::Fire,    0,   10,   0},  // 2 Balmond
    {1363, 681,  600, 300,  992, 496, WeaponKind::Sword,    9,     9, Element::Water,   0,   10,   1},  // 3 Lucrea
    {1320, 660, 1045, 523, 1045, 523, WeaponKind::Sword,   12,    12, Element::Fire,    1,   20,   3},  // 4 Katia
    {1210, 605, 1166, 583, 1320, 660, WeaponKind::Sword,   15,    15, Element::Fire,    1,   20,   3},  // 5 Zex
    {1738, 869,  693, 347,  847, 424, WeaponKind::Sword,   18,    18, Element::Fire,    1,   20,   3},  // 6 Reinas
    {1628, 814,  660, 330, 1287, 644, WeaponKind::Sword,   21,    21, Element::Water,   1,   20,   4},  // 7 Eirik
    { 990, 495, 1430, 715, 1287, 644, WeaponKind::Sword,   24,    24, Element::Fire,    1,   20,   3},  // 8 Mervalys
    {1282, 641, 1561, 781, 1371, 686, WeaponKind::Sword,   27,    27, Element::Fire,    2,   30,   6},  // 9 Julius
    {1617, 808, 1026, 513, 1204, 602, WeaponKind::Sword,   30,    30, Element::Water,   2,   30,   7},  // 10 Phiria
    {1160, 580, 1427, 714, 1260, 630, WeaponKind::Sword,   33,    33, Element::Fire,    2,   30,   6},  // 11 Aion
    {1896, 948, 1472, 736,  892, 446, WeaponKind::Sword,   36,    36, Element::Wind,    2,   30,   8},  // 12 Shanan
    {1405, 702, 1327, 663, 1137, 569, WeaponKind::Sword,   39,    39, Element::Fire,    2,   30,   6},  // 13 Valdias
    { 981, 491, 1363, 681, 1036, 518, WeaponKind::Bow,     42,    42, Element::Wind,    0,   10,   2},  // 14 Valenzo
    {1461, 730, 1232, 616,  654, 327, WeaponKind::Bow,     45,    45, Element::Wind,    0,   10,   2},  // 15 Sylphina
    {1330, 665, 1199, 600,  818, 409, WeaponKind::Bow,     48,    48, Element::Water,   0,   10,   1},  // 16 Shenlan
    {1046, 523, 1319, 659, 1003, 501, WeaponKind::Bow,     51,    51, Element::Fire,    0,   10,   0},  // 17 Veldaria
    { 946, 473, 1430, 715, 1386, 693, WeaponKind::Bow,     54,    54, Element::Wind,    1,   20,   5},  // 18 Thieris
    {1133, 567, 1474, 737, 1232, 616, WeaponKind::Bow,     57,    57, Element::Wind,    1,   20,   5},  // 19 Leonil
    {1364, 682, 1397, 699,  935, 468, WeaponKind::Bow,     60,    60, Element::Wind,    1,   20,   5},  // 20 Kureha
    {1505, 753,  803, 401, 1427, 714, WeaponKind::Bow,     63,    63, Element::Water,   2,   30,   4},  // 21 Maki
    { 891, 446, 1177, 589, 1628, 814, WeaponKind::Bow,     66,    66, Element::Water,   1,   20,   4},  // 22 Orphe
    {1617, 808,  948, 474, 1494, 747, WeaponKind::Bow,     69,    69, Element::Fire,    2,   30,   6},  // 23 Mira
    { 892, 446, 1829, 914, 1271, 636, WeaponKind::Bow,     72,    72, Element::Wind,    2,   30,   8},  // 24 Carmilla
    {1405, 702, 1561, 781, 1182, 591, WeaponKind::Bow,     75,    75, Element::Wind,    2,   30,   8},  // 25 Exilis
    {1494, 747, 1293, 647, 1360, 680, WeaponKind::Bow,     78,    78, Element::Wind,    2,   30,   8},  // 26 Ciel
    { 859, 429, 1806, 903, 1617, 808, WeaponKind::Bow,     81,    81, Element::Wind,    2,   30,   8},  // 27 Lunaria
    {1057, 529,  905, 452, 1635, 818, WeaponKind::Staff,   84,    84, Element::Water,   0,   10,   1},  // 28 Noctar
    { 796, 398, 1036, 518, 1679, 839, WeaponKind::Staff,   87,    87, Element::Water,   0,   10,   1},  // 29 Miledia
    {1308, 654,  818, 409, 1384, 692, WeaponKind::Staff,   90,    90, Element::Wind,    0,   10,   2},  // 30 Felix
    {1045, 523, 1441, 721, 1023, 512, WeaponKind::Staff,   93,    93, Element::Fire,    1,   20,   0},  // 31 Lilica
    {1364, 682, 1254, 627, 1100, 550, WeaponKind::Staff,   96,    96, Element::Wind,    1,   20,   5},  // 32 Ars
    { 605, 303, 1034, 517, 1969, 985, WeaponKind::Staff,   99,    99, Element::Water,   1,   20,   4},  // 33 Lisette
    {1493, 747, 1199, 600,  927, 463, WeaponKind::Staff,  102,   102, Element::Fire,    0,   10,   3},  // 34 Vais
    {1397, 699,  880, 440, 1298, 649, WeaponKind::Staff,  105,   105, Element::Water,   1,   20,   4},  // 35 Ordiss
    {1529, 765,  814, 407, 1287, 644, WeaponKind::Staff,  108,   108, Element::Wind,    1,   20,   5},  // 36 Philidia
    {1416, 708,  981, 491, 1394, 697, WeaponKind::Staff,  111,   111, Element::Water,   2,   30,   7},  // 37 Rurika
    { 902, 451, 1144, 572, 1595, 798, WeaponKind::Staff,  114,   114, Element::Water,   1,   20,   7},  // 38 Eliot
    {1405, 702, 1059, 530, 1282, 641, WeaponKind::Staff,  117,   117, Element::Water,   2,   30,   7},  // 39 Agreena
    { 781, 390, 1695, 847, 1483, 741, WeaponKind::Staff,  120,   120, Element::Water,   2,   30,   7},  // 40 Lux
    {1037, 518, 1650, 825, 1316, 658, WeaponKind::Staff,  123,   123, Element::Fire,    2,   30,   6},  // 41 Kaguya
    { 970, 485, 1673, 836, 1594, 797, WeaponKind::Sword,  126,   231, Element::Fire,    2,   30,   6},  // 42 Alphad
    {1450, 725, 1383, 691, 1338, 669, WeaponKind::Staff,  129,   234, Element::Water,   2,   30,   7},  // 43 Fioretta
    {1171, 585, 1572, 786, 1182, 591, WeaponKind::Bow,    132,   237, Element::Wind,    2,   30,   8},  // 44 Elne
    { 925, 463, 1528, 764, 1751, 875, WeaponKind::Bow,    135,   240, Element::Dark,    2,   30,   9},  // 45 Nerezza
};

constexpr Row<int, SpecialCol> kUnitSpecialDatas[] = {
    {kNone,                      kNone, kNone,  0, 0, 0},  // 0 Sentinel Fein
    {kNone,                      kNone, kNone,  0, 0, 0},  // 1 Teran of Earth
    {kNone,                      kNone, kNone,  0, 0, 0},  // 2 Glacier Balmond
    {kNone,                      kNone, kNone,  0, 0, 0},  // 3 Frostlance Lucrea
    {kNone,                      kNone, kNone,  0, 0, 0},  // 4 Blaze Blade Katia
    {kNone,                      kNone, kNone,  0, 0, 0},  // 5 Shadow Hunter Zex
    {kNone,                      kNone, kNone,  0, 0, 0},  // 6 Steelbreaker Reinas
    {kNone,                      kNone, kNone,  0, 0, 0},  // 7 Berserker Eirik
    {kNone,                      kNone, kNone,  0, 0, 0},  // 8 Weaver Mervalys
    {kNone,                      kNone, kNone,  0, 0, 0},  // 9 Dawnblade Julius
    {kNone,                      kNone, kNone,  0, 0, 0},  // 10 Aquamancer Phiria
    {kNone,                      kNone, kNone,  0, 0, 0},  // 11 Golden Lion Aion
    {kNone,                      kNone, kNone,  0, 0, 0},  // 12 Windseer Shanan
    {kNone,                      kNone, kNone,  0, 0, 0},  // 13 Dark Knight Valdias
    {kNone,                      kNone, kNone,  0, 0, 0},  // 14 Whimsy Valenzo
    {kNone,                      kNone, kNone,  0, 0, 0},  // 15 Wanderbow Sylphina
    {kNone,                      kNone, kNone,  0, 0, 0},  // 16 Wager Shenlan
    {kNone,                      kNone, kNone,  0, 0, 0},  // 17 Twistheart Veldaria
    {kNone,                      kNone, kNone,  0, 0, 0},  // 18 Forestguard Thieris
    {kNone,                      kNone, kNone,  0, 0, 0},  // 19 Driftnoble Leonil
    {kNone,                      kNone, kNone,  0, 0, 0},  // 20 Blackspy Kureha
    {kNone,                      kNone, kNone,  0, 0, 0},  // 21 Runaway Maki
    {kNone,                      kNone, kNone,  0, 0, 0},  // 22 Pirate Orphe
    {kNone,                      kNone, kNone,  0, 0, 0},  // 23 Fiststar Mira
    {kNone,                      kNone, kNone,  0, 0, 0},  // 24 Cursebreaker Carmilla
    {kNone,                      kNone, kNone,  0, 0, 0},  // 25 Whitewing Exilis
    {kNone,                      kNone, kNone,  0, 0, 0},  // 26 Verdwind Ciel
    {kNone,                      kNone, kNone,  0, 0, 0},  // 27 Moonring Lunaria
    {kNone,                      kNone, kNone,  0, 0, 0},  // 28 Genius Noctar
    {kNone,                      kNone, kNone,  0, 0, 0},  // 29 Water Priest Miledia
    {kNone,                      kNone, kNone,  0, 0, 0},  // 30 Phantom Felix
    {OrbEffect::SkillPower,      kNone, kNone, 45, 0, 0},  // 31 Flame Heir Lilica
    {OrbEffect::Atk,             kNone, kNone, 30, 0, 0},  // 32 Mage Tech Ars
    {OrbEffect::Hp,              kNone, kNone, 10, 0, 0},  // 33 Abyss Sister Lisette
    {OrbEffect::DamageCut,       kNone, kNone,  5, 0, 0},  // 34 Madwitch Vais
    {OrbEffect::Advantage,       kNone, kNone, 35, 0, 0},  // 35 Hermit Ordiss
    {OrbEffect::Disadvantage,    kNone, kNone, 25, 0, 0},  // 36 Wild Queen Philidia
    {OrbEffect::SkillDuration,   kNone, kNone, 30, 0, 0},  // 37 Magigirl Rurika
    {OrbEffect::ChargeGrowthCut, kNone, kNone,  1, 0, 0},  // 38 Taboo Saint Eliot
    {OrbEffect::Def,             kNone, kNone, 20, 0, 0},  // 39 Nightwitch Agreena
    {OrbEffect::DamageCut,       kNone, kNone,  5, 0, 0},  // 40 Ocean Judge Lux
    {OrbEffect::PartyHp,         kNone, kNone,  4, 0, 0},  // 41 Flamedrake Kaguya
    {OrbEffect::WeaponPower,     kNone, kNone, 10, 0, 0},  // 42 Blazing Warrior Alphad
    {OrbEffect::ChargeCut,       kNone, kNone,  2, 0, 0},  // 43 Iceblossom Witch Fioretta
    {OrbEffect::SkillPower,      kNone, kNone, 60, 0, 0},  // 44 Deepgreen Witch Elne
    {OrbEffect::Damage,          kNone, kNone, 25, 0, 0},  // 45 Nerezza, Servant of Darkness
};
// clang-format on

}  // namespace

constinit const Table<int, UnitCol> UnitDatas{"UnitDatas", kUnitDatas};
constinit const Table<int, SpecialCol> UnitSpecialDatas{"UnitSpecialDatas", kUnitSpecialDatas};

}  // namespace PlayerData
