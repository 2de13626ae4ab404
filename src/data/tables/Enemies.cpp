#include "data/EnemyData.h"
#include "data/ids/Element.h"

namespace EnemyData {
namespace {

// clang-format off
constexpr Row<int, EnemyCol> kEnemyDatas[] = {
  //  id  atk    +  def    +    hp     +  turns  skill  element           coins  break
    {  0, 500, 500, 500, 500,  500,  500,     6,   126, Element::Neutral,     5,   660},  // Pierce
    {  1, 525, 525, 450, 450,  525,  525,     6,   127, Element::Neutral,     5,   660},  // Bomb Toss
    {  2, 400, 400, 500, 500,  500,  500,     5,   128, Element::Neutral,     5,   500},  // Stench
    {  3, 550, 550, 450, 450,  490,  490,     6,   129, Element::Neutral,     5,   660},  // Supply Drop
    {  4, 600, 600, 500, 500,  500,  500,     7,   130, Element::Neutral,     5,   840},  // Poison Fog
    {  5, 625, 625, 550, 550,  500,  500,     8,   131, Element::Neutral,     5,  1040},  // Berserk
    {  6, 470, 470, 400, 400,  513,  513,     5,   132, Element::Neutral,     5,   500},  // Howl
    {  7, 550, 550, 635, 635,  500,  500,     8,   133, Element::Neutral,     5,  1040},  // Stone Armor
    {  8, 450, 450, 490, 490,  575,  575,     6,   134, Element::Neutral,     5,   660},  // Switcheroo
    {  9, 500, 500, 535, 535,  560,  560,     7,   135, Element::Neutral,     5,   840},  // Wicked Elixir
    { 10, 425, 425, 450, 450,  540,  540,     5,   136, Element::Fire,        5,   500},  // Hovering
    { 11, 575, 575, 525, 525,  510,  510,     7,   137, Element::Fire,        5,   840},  // Potion Break
    { 12, 625, 625, 415, 415,  440,  440,     6,   138, Element::Fire,        5,   660},  // Wild Howl
    { 13, 475, 475, 450, 450,  450,  450,     5,   139, Element::Fire,        5,   500},  // Death Trap
    { 14, 550, 550, 400, 400,  525,  525,     6,   140, Element::Fire,        5,   660},  // Beast Eye
    { 15, 600, 600, 500, 500,  500,  500,     7,   141, Element::Fire,        5,   840},  // Revenge Curse
    { 16, 380, 380, 425, 425,  610,  610,     5,   142, Element::Fire,        5,   500},  // Wall of Flame
    { 17, 575, 575, 475, 475,  460,  460,     6,   143, Element::Fire,        5,   660},  // Power Focus
    { 18, 550, 550, 550, 550,  430,  430,     6,   144, Element::Fire,        5,   660},  // Chaos Illusion
    { 19, 500, 500, 550, 550,  555,  555,     7,   145, Element::Fire,        5,   840},  // Flame Shield
    { 20, 475, 475, 525, 525,  400,  400,     5,   146, Element::Water,       5,   500},  // Slime Spray
    { 21, 510, 510, 550, 550,  460,  460,     6,   147, Element::Water,       5,   660},  // Water Smoke
    { 22, 550, 550, 600, 600,  530,  530,     8,   148, Element::Water,       5,  1040},  // Ice Armor
    { 23, 450, 450, 650, 650,  450,  450,     6,   149, Element::Water,       5,   660},  // Coin of the Dead
    { 24, 525, 525, 500, 500,  485,  485,     6,   150, Element::Water,       5,   660},  // Freezing Blade
    { 25, 390, 390, 600, 600,  550,  550,     6,   151, Element::Water,       5,   660},  // Water Shield
    { 26, 555, 555, 650, 650,  430,  430,     7,   152, Element::Water,       5,   840},  // Dream Haze
    { 27, 450, 450, 525, 525,  550,  550,     6,   153, Element::Water,       5,   660},  // Paralytic Mist
    { 28, 550, 550, 580, 580,  490,  490,     7,   154, Element::Water,       5,   840},  // Hydro Smash
    { 29, 475, 475, 525, 525,  525,  525,     6,   155, Element::Water,       5,   660},  // Weaken Mist
    { 30, 425, 425, 425, 425,  650,  650,     6,   156, Element::Wind,        5,   660},  // Nutrient Drain
    { 31, 450, 450, 500, 500,  450,  450,     5,   157, Element::Wind,        5,   500},  // Skill Seal
    { 32, 550, 550, 425, 425,  600,  600,     7,   158, Element::Wind,        5,   840},  // Sinister Gaze
    { 33, 475, 475, 500, 500,  550,  550,     6,   159, Element::Wind,        5,   660},  // Dark Tonic
    { 34, 375, 375, 525, 525,  625,  625,     6,   160, Element::Wind,        5,   660},  // Regeneration
    { 35, 575, 575, 450, 450,  350,  350,     5,   161, Element::Wind,        5,   500},  // Ghost
    { 36, 350, 350, 540, 540,  450,  450,     4,   162, Element::Wind,        5,   360},  // Spectral Hug
    { 37, 525, 525, 425, 425,  425,  425,     5,   163, Element::Wind,        5,   500},  // Demonic Trick
    { 38, 450, 450, 450, 450,  610,  610,     6,   164, Element::Wind,        5,   660},  // Paralyze Breath
    { 39, 600, 600, 375, 375,  600,  600,     7,   165, Element::Wind,        5,   840},  // Creep Up
    { 40, 500, 500, 500, 500, 1000, 1000,     6,   166, Element::Neutral,    10,   660},  // Whirlwind
    { 41, 675, 675, 450, 450, 1125, 1125,     9,   167, Element::Neutral,    10,  1260},  // Crush
    { 42, 475, 475, 625, 625, 1050, 1050,     7,   168, Element::Neutral,    10,   840},  // Dragon's Judgment
    { 43, 650, 650, 575, 575, 1000, 1000,     8,   169, Element::Fire,       10,  1040},  // Fist of Rage
    { 44, 540, 540, 525, 525,  975,  975,     6,   170, Element::Fire,       10,   660},  // Volcanic Break
    { 45, 600, 600, 500, 500, 1035, 1035,     7,   171, Element::Fire,       10,   840},  // Curse Flare
    { 46, 550, 550, 580, 580, 1000, 1000,     7,   172, Element::Water,      10,   840},  // Corrupted Slime
    { 47, 425, 425, 625, 625, 1000, 1000,     6,   173, Element::Water,      10,   660},  // Void Flame
    { 48, 500, 500, 690, 690,  975,  975,     7,   174, Element::Water,      10,   840},  // Curse Water
    { 49, 520, 520, 475, 475, 1100, 1100,     7,   175, Element::Wind,       10,   840},  // Bomb Rush
    { 50, 500, 500, 475, 475,  925,  925,     5,   176, Element::Wind,       10,   500},  // Nemesis Zone
    { 51, 550, 550, 450, 450, 1115, 1115,     7,   177, Element::Wind,       10,   840},  // Cursed Gale
    { 52, 575, 575, 600, 600,  900,  900,     6,   178, Element::Dark,       10,   660},  // Dark Sword
    { 53, 625, 625, 550, 550,  510,  510,     8,   179, Element::Neutral,     5,  1040},  // Gigaton Punch
    { 54, 550, 550, 500, 500,  550,  550,     7,   180, Element::Neutral,     5,   840},  // Revenge Claw
    { 55, 450, 450, 450, 450,  600,  600,     6,   181, Element::Neutral,     5,   660},  // Venom Fang
    { 56, 400, 400, 535, 535,  585,  585,     6,   182, Element::Fire,        5,   660},  // Burn Scar
    { 57, 600, 600, 600, 600,  430,  430,     7,   183, Element::Fire,        5,   840},  // Volcanic Power
    { 58, 515, 515, 465, 465,  600,  600,     7,   184, Element::Fire,        5,   840},  // Melt Splash
    { 59, 450, 450, 575, 575,  510,  510,     6,   185, Element::Water,       5,   660},  // Water Break
    { 60, 700, 700, 450, 450,  525,  525,     8,   186, Element::Water,       5,  1040},  // Evil Eye
    { 61, 500, 500, 400, 400,  600,  600,     6,   187, Element::Water,       5,   660},  // Silent
    { 62, 465, 465, 500, 500,  625,  625,     7,   188, Element::Wind,        5,   840},  // Forest Poison
    { 63, 415, 415, 450, 450,  550,  550,     5,   189, Element::Wind,        5,   500},  // Draconic Aura
    { 64, 475, 475, 545, 545,  500,  500,     6,   190, Element::Wind,        5,   660},  // Ancient Curse
    { 65,   0,   0,   0,   0, 1063, 1063,    10,    -1, Element::Neutral,     5,   500},  // no skill
    { 66, 440, 440, 500, 500,  500,  500,     6,   191, Element::Neutral,     5,   660},  // Absorb
    { 67, 365, 365, 450, 450,  515,  515,     4,   192, Element::Neutral,     5,   360},  // Annoying Gift
    { 68, 550, 550, 570, 570,  395,  395,     6,   193, Element::Neutral,     5,   660},  // Curse Bind
    { 69, 475, 475, 450, 450,  475,  475,     5,   194, Element::Neutral,     5,   500},  // Bleeding Poison
    { 70, 600, 600, 330, 330,  650,  650,     8,   195, Element::Neutral,     5,  1040},  // Punishment
    { 71, 700, 700, 375, 375,  685,  685,    10,   196, Element::Neutral,     5,  1500},  // Endure
    { 72, 525, 525, 675, 675,  440,  440,     7,   197, Element::Neutral,     5,   840},  // Power Charge
    { 73, 410, 410, 500, 500,  540,  540,     5,   198, Element::Fire,        5,   500},  // Mischief
    { 74, 550, 550, 600, 600,  275,  275,     5,   199, Element::Fire,        5,   500},  // Poison Conversion
    { 75, 500, 500, 550, 550,  535,  535,     7,   200, Element::Fire,        5,   840},  // Nutrient Supply
    { 76, 450, 450, 525, 525,  505,  505,     6,   201, Element::Fire,        5,   660},  // Blade of Greed
    { 77, 535, 535, 425, 425,  525,  525,     6,   202, Element::Fire,        5,   660},  // Counter Trap
    { 78, 450, 450, 425, 425,  515,  515,     5,   203, Element::Fire,        5,   500},  // Fire Breath
    { 79, 550, 550, 590, 590,  450,  450,     7,   204, Element::Fire,        5,   840},  // Shared Pain
    { 80, 440, 440, 400, 400,  550,  550,     5,   205, Element::Water,       5,   500},  // Poison Rebound
    { 81, 375, 375, 600, 600,  400,  400,     4,   206, Element::Water,       5,   360},  // Acorn Eyes
    { 82, 500, 500, 500, 500,  500,  500,     6,   207, Element::Water,       5,   660},  // Planted Bomb
    { 83, 575, 575, 400, 400,  580,  580,     7,   208, Element::Water,       5,   840},  // Abyssal Scream
    { 84, 620, 620, 350, 350,  650,  650,     8,   209, Element::Water,       5,  1040},  // Rush Style
    { 85, 550, 550, 660, 660,  450,  450,     7,   210, Element::Water,       5,   840},  // Dominating Aura
    { 86, 450, 450, 550, 550,  510,  510,     6,   211, Element::Water,       5,   660},  // Seal Sigil
    { 87, 525, 525, 675, 675,  450,  450,     7,   212, Element::Wind,        5,   840},  // Corrosive Mist
    { 88, 500, 500, 375, 375,  470,  470,     5,   213, Element::Wind,        5,   500},  // Snake Skin
    { 89, 650, 650, 350, 350,  680,  680,     9,   214, Element::Wind,        5,  1260},  // Leaf Shield
    { 90, 475, 475, 450, 450,  560,  560,     6,   215, Element::Wind,        5,   660},  // Preventer Wind
    { 91, 575, 575, 700, 700,  425,  425,     8,   216, Element::Wind,        5,  1040},  // Poison Brewing
    { 92, 420, 420, 500, 500,  580,  580,     6,   217, Element::Wind,        5,   660},  // Mana Break
    { 93, 600, 600, 450, 450,  435,  435,     6,   218, Element::Wind,        5,   660},  // Song of the Dead
    { 94, 625, 625, 650, 650, 1035, 1035,    10,   219, Element::Neutral,     5,  1500},  // Iron Wall Stance
    { 95, 500, 500, 600, 600,  925,  925,     6,   220, Element::Neutral,     5,   660},  // Void Field
    { 96, 550, 550, 550, 550, 1000, 1000,     7,   221, Element::Neutral,     5,   840},  // Freezing Gaze
    { 97, 450, 450, 450, 450,  965,  965,     5,   222, Element::Fire,        5,   500},  // Hatred Accumulation
    { 98, 600, 600, 600, 600,  945,  945,     8,   223, Element::Fire,        5,  1040},  // Enhanced Regeneration
    { 99, 525, 525, 350, 350, 1100, 1100,     6,   224, Element::Fire,        5,   660},  // Dark Water
    {100, 600, 600, 750, 750,  865,  865,     8,   225, Element::Water,       5,  1040},  // Terrifying Roar
    {101, 440, 440, 500, 500, 1065, 1065,     6,   226, Element::Water,       5,   660},  // Trident
    {102, 675, 675, 400, 400, 1000, 1000,     7,   227, Element::Water,       5,   840},  // Mark of Death
    {103, 590, 590, 350, 350, 1260, 1260,    10,   228, Element::Wind,        5,  1500},  // Confusion Strike
    {104, 700, 700, 500, 500, 1040, 1040,     9,   229, Element::Wind,        5,  1260},  // Noxious Stench
    {105, 500, 500, 700, 700,  850,  850,     6,   230, Element::Wind,        5,   660},  // Security Activation
    {106, 480, 480, 650, 650, 1000, 1000,     6,   243, Element::Dark,       10,   990},  // Demonic Miasma
    {107, 625, 625, 700, 700, 1400, 1400,     7,   244, Element::Dark,       10,  1680},  // Return to Nothingness
};
// clang-format on

}  // namespace

constinit const Table<int, EnemyCol> EnemyDatas{"EnemyDatas", kEnemyDatas};

}  // namespace EnemyData
