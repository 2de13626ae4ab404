#include "data/UnitPlacement.h"

namespace TextData {
namespace {

// clang-format off
constexpr Row<int, PlacementCol> kUnitHomeSpriteData[] = {
    {172,   65, -503},  // 0 Sentinel Fein
    {180,   35, -582},  // 1 Teran of Earth
    {150,    0, -506},  // 2 Glacier Balmond
    {160,  -90, -540},  // 3 Frostlance Lucrea
    {160,   80, -535},  // 4 Blaze Blade Katia
    {185,   78, -598},  // 5 Shadow Hunter Zex
    {165, -120, -543},  // 6 Steelbreaker Reinas
    {180,  -36, -434},  // 7 Berserker Eirik
    {225,   58, -636},  // 8 Weaver Mervalys
    {170,  -86, -600},  // 9 Dawnblade Julius
    {185,   32, -448},  // 10 Aquamancer Phiria
    {200,    8, -648},  // 11 Golden Lion Aion
    {185,   26, -549},  // 12 Windseer Shanan
    {210,   26, -507},  // 13 Dark Knight Valdias
    {190,   81, -602},  // 14 Whimsy Valenzo
    {180,  -42, -591},  // 15 Wanderbow Sylphina
    {192,  -89, -572},  // 16 Wager Shenlan
    {165,   19, -561},  // 17 Twistheart Veldaria
    {155,   11, -553},  // 18 Forestguard Thieris
    {160,   82, -556},  // 19 Driftnoble Leonil
    {220,   43, -714},  // 20 Blackspy Kureha
    {170,   25, -551},  // 21 Runaway Maki
    {210,   -4, -701},  // 22 Pirate Orphe
    {160,   72, -509},  // 23 Fiststar Mira
    {170,   40, -544},  // 24 Cursebreaker Carmilla
    {185,   -7, -573},  // 25 Whitewing Exilis
    {185,   27, -528},  // 26 Verdwind Ciel
    {185,  108, -370},  // 27 Moonring Lunaria
    {170,   29, -549},  // 28 Genius Noctar
    {190,   13, -486},  // 29 Water Priest Miledia
    {165,   13, -552},  // 30 Phantom Felix
    {150,  -13, -547},  // 31 Flame Heir Lilica
    {170,   11, -550},  // 32 Mage Tech Ars
    {165,   32, -542},  // 33 Abyss Sister Lisette
    {200,  -26, -499},  // 34 Madwitch Vais
    {192,    6, -462},  // 35 Hermit Ordiss
    {190,  -45, -520},  // 36 Wild Queen Philidia
    {160,   32, -280},  // 37 Magigirl Rurika
    {135,  -23, -406},  // 38 Taboo Saint Eliot
    {170,   16, -469},  // 39 Nightwitch Agreena
    {190,  -81, -453},  // 40 Ocean Judge Lux
    {172,   65, -503},  // 41 Flamedrake Kaguya
    {205,    0, -579},  // 42 Blazing Warrior Alphad
    {190,  127, -454},  // 43 Iceblossom Witch Fioretta
    {135,    0, -562},  // 44 Deepgreen Witch Elne
    {148,   13, -565},  // 45 Nerezza, Servant of Darkness
};

constexpr Row<int, PlacementCol> kDetealUnitSpriteData[] = {
    {200, -365, -390},  // 0 Sentinel Fein
    {210, -465, -562},  // 1 Teran of Earth
    {185, -469, -402},  // 2 Glacier Balmond
    {200, -680, -434},  // 3 Frostlance Lucrea
    {180, -342, -420},  // 4 Blaze Blade Katia
    {210, -342, -571},  // 5 Shadow Hunter Zex
    {185, -731, -434},  // 6 Steelbreaker Reinas
    {210, -658, -315},  // 7 Berserker Eirik
    {260, -366, -584},  // 8 Weaver Mervalys
    {190, -658, -529},  // 9 Dawnblade Julius
    {230, -475, -250},  // 10 Aquamancer Phiria
    {230, -452, -652},  // 11 Golden Lion Aion
    {200, -452, -359},  // 12 Windseer Shanan
    {200, -337, -403},  // 13 Dark Knight Valdias
    {210, -370, -541},  // 14 Whimsy Valenzo
    {190, -520, -404},  // 15 Wanderbow Sylphina
    {210, -611, -459},  // 16 Wager Shenlan
    {180, -456, -358},  // 17 Twistheart Veldaria
    {155, -424, -248},  // 18 Forestguard Thieris
    {170, -365, -330},  // 19 Driftnoble Leonil
    {240, -480, -714},  // 20 Blackspy Kureha
    {180, -410, -286},  // 21 Runaway Maki
    {230, -556, -695},  // 22 Pirate Orphe
    {170, -284, -225},  // 23 Fiststar Mira
    {185, -420, -385},  // 24 Cursebreaker Carmilla
    {220, -533, -531},  // 25 Whitewing Exilis
    {210, -477, -352},  // 26 Verdwind Ciel
    {230, -327,  -89},  // 27 Moonring Lunaria
    {185, -445, -389},  // 28 Genius Noctar
    {200, -436, -224},  // 29 Water Priest Miledia
    {170, -483, -290},  // 30 Phantom Felix
    {175, -511, -370},  // 31 Flame Heir Lilica
    {190, -511, -399},  // 32 Mage Tech Ars
    {180, -440, -337},  // 33 Abyss Sister Lisette
    {230, -469, -384},  // 34 Madwitch Vais
    {220, -455, -323},  // 35 Hermit Ordiss
    {225, -583, -427},  // 36 Wild Queen Philidia
    {180, -318,  225},  // 37 Magigirl Rurika
    {160, -815, -253},  // 38 Taboo Saint Eliot
    {195, -451, -305},  // 39 Nightwitch Agreena
    {230, -730, -291},  // 40 Ocean Judge Lux
    {195, -409, -263},  // 41 Flamedrake Kaguya
    {240, -589, -539},  // 42 Blazing Warrior Alphad
    {230, -279, -194},  // 43 Iceblossom Witch Fioretta
    {150, -533,  -86},  // 44 Deepgreen Witch Elne
    {160, -502, -295},  // 45 Nerezza, Servant of Darkness
};

constexpr Row<int, PlacementCol> kUnitGatyacData[] = {
    {110,   59,  -64},  // 0 Sentinel Fein
    {110,    5,  -64},  // 1 Teran of Earth
    {100,  -40,  -61},  // 2 Glacier Balmond
    {132, -115,  -97},  // 3 Frostlance Lucrea
    {110,   60,  -79},  // 4 Blaze Blade Katia
    {115,   67,  -97},  // 5 Shadow Hunter Zex
    {100, -127,  -73},  // 6 Steelbreaker Reinas
    {115,  -46,  -11},  // 7 Berserker Eirik
    {175,   50, -124},  // 8 Weaver Mervalys
    {100,  -84, -109},  // 9 Dawnblade Julius
    {150,   12,   -2},  // 10 Aquamancer Phiria
    {120,   12,  -59},  // 11 Golden Lion Aion
    {110,   -9,  -53},  // 12 Windseer Shanan
    {124,   -9,   18},  // 13 Dark Knight Valdias
    {110,   33,  -60},  // 14 Whimsy Valenzo
    {105,  -33,  -72},  // 15 Wanderbow Sylphina
    {115, -110,  -87},  // 16 Wager Shenlan
    {105,  -21,  -90},  // 17 Twistheart Veldaria
    { 95,   18,  -66},  // 18 Forestguard Thieris
    { 95,   78, -108},  // 19 Driftnoble Leonil
    {120,   39,  -90},  // 20 Blackspy Kureha
    {115,   45,  -90},  // 21 Runaway Maki
    {115,   -8,  -63},  // 22 Pirate Orphe
    { 95,   66,   -1},  // 23 Fiststar Mira
    {110,   60,  -99},  // 24 Cursebreaker Carmilla
    {140,  -12,  -90},  // 25 Whitewing Exilis
    {115,   12,  -34},  // 26 Verdwind Ciel
    {135,   87,   76},  // 27 Moonring Lunaria
    {105,   45,  -96},  // 28 Genius Noctar
    {115,    3,  -36},  // 29 Water Priest Miledia
    { 95,    9,  -54},  // 30 Phantom Felix
    {105,   -6,  -48},  // 31 Flame Heir Lilica
    {105,   -6,  -78},  // 32 Mage Tech Ars
    {100,   27,  -72},  // 33 Abyss Sister Lisette
    {120,  -27,  -36},  // 34 Madwitch Vais
    {115,  -24,   18},  // 35 Hermit Ordiss
    {110,  -51,  -30},  // 36 Wild Queen Philidia
    {110,   37,  200},  // 37 Magigirl Rurika
    {100, -136,  -70},  // 38 Taboo Saint Eliot
    {110,   12,  -55},  // 39 Nightwitch Agreena
    {150, -149,   -6},  // 40 Ocean Judge Lux
    {120,   37,  -40},  // 41 Flamedrake Kaguya
    {126,   -7,   -8},  // 42 Blazing Warrior Alphad
    {165,  138,   -7},  // 43 Iceblossom Witch Fioretta
    {100,  -40, -192},  // 44 Deepgreen Witch Elne
    { 90,   11, -197},  // 45 Nerezza, Servant of Darkness
};

constexpr Row<int, PlacementCol> kUnitLimitBreakEffData[] = {
    {180,   75, -347},  // 0 Sentinel Fein
    {200,   18, -533},  // 1 Teran of Earth
    {155,   22, -311},  // 2 Glacier Balmond
    {190, -107, -403},  // 3 Frostlance Lucrea
    {165,   75, -376},  // 4 Blaze Blade Katia
    {190,   85, -451},  // 5 Shadow Hunter Zex
    {163, -139, -366},  // 6 Steelbreaker Reinas
    {195,  -58, -327},  // 7 Berserker Eirik
    {250,   72, -522},  // 8 Weaver Mervalys
    {170,  -94, -406},  // 9 Dawnblade Julius
    {215,    4, -313},  // 10 Aquamancer Phiria
    {210,   28, -533},  // 11 Golden Lion Aion
    {190,   10, -388},  // 12 Windseer Shanan
    {220,   10, -409},  // 13 Dark Knight Valdias
    {193,   84, -461},  // 14 Whimsy Valenzo
    {182,  -58, -414},  // 15 Wanderbow Sylphina
    {193, -119, -416},  // 16 Wager Shenlan
    {160,    9, -334},  // 17 Twistheart Veldaria
    {145,   12, -297},  // 18 Forestguard Thieris
    {155,   68, -328},  // 19 Driftnoble Leonil
    {225,   39, -596},  // 20 Blackspy Kureha
    {168,   39, -324},  // 21 Runaway Maki
    {220,   -5, -622},  // 22 Pirate Orphe
    {150,   77, -235},  // 23 Fiststar Mira
    {174,   40, -401},  // 24 Cursebreaker Carmilla
    {205,  -26, -456},  // 25 Whitewing Exilis
    {190,   29, -334},  // 26 Verdwind Ciel
    {205,   82, -199},  // 27 Moonring Lunaria
    {170,    8, -368},  // 28 Genius Noctar
    {181,    8, -271},  // 29 Water Priest Miledia
    {160,   -5, -321},  // 30 Phantom Felix
    {150,  -29, -334},  // 31 Flame Heir Lilica
    {175,    3, -371},  // 32 Mage Tech Ars
    {160,   21, -323},  // 33 Abyss Sister Lisette
    {215,   -3, -376},  // 34 Madwitch Vais
    {190,   -3, -270},  // 35 Hermit Ordiss
    {200,  -66, -355},  // 36 Wild Queen Philidia
    {165,  113,  -28},  // 37 Magigirl Rurika
    {145, -158, -294},  // 38 Taboo Saint Eliot
    {175,    8, -320},  // 39 Nightwitch Agreena
    {170, -148, -304},  // 40 Ocean Judge Lux
    {170,   58, -267},  // 41 Flamedrake Kaguya
    {200,  -34, -378},  // 42 Blazing Warrior Alphad
    {210,  102, -242},  // 43 Iceblossom Witch Fioretta
    {123,  -33, -196},  // 44 Deepgreen Witch Elne
    {148,    0, -328},  // 45 Nerezza, Servant of Darkness
};

constexpr Row<int, PlacementCol> kUnitSkillCutInData[] = {
    { 180,  -80, -592},  // 0 Sentinel Fein
    {-180, -154, -632},  // 1 Teran of Earth
    { 160,  -73, -603},  // 2 Glacier Balmond
    { 190, -258, -633},  // 3 Frostlance Lucrea
    { 170,  -22, -665},  // 4 Blaze Blade Katia
    { 190,  -66, -688},  // 5 Shadow Hunter Zex
    {-165,  -18, -638},  // 6 Steelbreaker Reinas
    {-180,   31, -505},  // 7 Berserker Eirik
    { 260,  -68, -805},  // 8 Weaver Mervalys
    {-175,  -39, -695},  // 9 Dawnblade Julius
    { 210, -121, -525},  // 10 Aquamancer Phiria
    { 210,  -61, -732},  // 11 Golden Lion Aion
    {-183, -132, -592},  // 12 Windseer Shanan
    { 220,  -66, -638},  // 13 Dark Knight Valdias
    { 195,  -56, -715},  // 14 Whimsy Valenzo
    { 165, -157, -582},  // 15 Wanderbow Sylphina
    {-195,  -83, -686},  // 16 Wager Shenlan
    { 160, -108, -577},  // 17 Twistheart Veldaria
    { 140, -101, -545},  // 18 Forestguard Thieris
    { 155,  -75, -598},  // 19 Driftnoble Leonil
    { 220, -111, -800},  // 20 Blackspy Kureha
    {-170, -217, -579},  // 21 Runaway Maki
    { 220, -141, -826},  // 22 Pirate Orphe
    {-155, -224, -480},  // 23 Fiststar Mira
    {-165, -180, -615},  // 24 Cursebreaker Carmilla
    { 195, -141, -631},  // 25 Whitewing Exilis
    { 180, -122, -570},  // 26 Verdwind Ciel
    { 190,  -10, -429},  // 27 Moonring Lunaria
    { 165, -128, -600},  // 28 Genius Noctar
    { 185, -117, -508},  // 29 Water Priest Miledia
    { 155, -114, -544},  // 30 Phantom Felix
    { 155, -148, -590},  // 31 Flame Heir Lilica
    { 170, -124, -631},  // 32 Mage Tech Ars
    { 155, -105, -583},  // 33 Abyss Sister Lisette
    {-210,  -79, -631},  // 34 Madwitch Vais
    {-195,  -67, -552},  // 35 Hermit Ordiss
    {-200, -114, -598},  // 36 Wild Queen Philidia
    { 160,   19, -277},  // 37 Magigirl Rurika
    {-140,   77, -570},  // 38 Taboo Saint Eliot
    { 175,  -85, -573},  // 39 Nightwitch Agreena
    {-215,   -6, -594},  // 40 Ocean Judge Lux
    { 170,  -74, -533},  // 41 Flamedrake Kaguya
    {-210, -141, -643},  // 42 Blazing Warrior Alphad
    {-215, -248, -459},  // 43 Iceblossom Witch Fioretta
    {-130, -126, -332},  // 44 Deepgreen Witch Elne
    { 147,  -98, -544},  // 45 Nerezza, Servant of Darkness
};
// clang-format on

}  // namespace

constinit const Table<int, PlacementCol> UnitHomeSpriteData{"UnitHomeSpriteData", kUnitHomeSpriteData};
constinit const Table<int, PlacementCol> DetealUnitSpriteData{"DetealUnitSpriteData", kDetealUnitSpriteData};
constinit const Table<int, PlacementCol> UnitGatyacData{"UnitGatyacData", kUnitGatyacData};
constinit const Table<int, PlacementCol> UnitLimitBreakEffData{"UnitLimitBreakEffData", kUnitLimitBreakEffData};
constinit const Table<int, PlacementCol> UnitSkillCutInData{"UnitSkillCutInData", kUnitSkillCutInData};

}  // namespace TextData
