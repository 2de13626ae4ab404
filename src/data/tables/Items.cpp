#include "data/ItemData.h"
#include "data/ids/WeaponKind.h"

namespace ItemData {
namespace {

// clang-format off
constexpr Row<int, ItemCol> kItemDatas[] = {
  // atk    +  def     +   hp     +  category              kind                sp
    { 10, 200,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 0 Iron Sword
    { 15, 220,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 1 Mercenary Sword
    { 20, 240,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 2 Performance Blade
    { 25, 260,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 3 Serpent Scale Sword
    { 30, 280,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 4 Broadsword
    { 35, 300,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 5 Cutlass
    { 40, 320,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 6 Knight Sword
    { 45, 340,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 7 Ruby Fleur
    { 50, 360,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 8 Desert Sword
    { 55, 380,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 9 Flamberge
    { 60, 400,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 10 Arc Blade
    { 65, 420,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 11 Ruby String
    { 70, 440,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 12 Blood Rose
    { 75, 460,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 13 Shining Solid
    { 80, 480,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 14 Buccaneer Blade
    { 85, 500,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 15 Sapphire Crest
    { 90, 520,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 16 Ember Blade
    { 95, 540,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 17 Viper Fang
    {100, 560,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 18 Claymore
    { 10, 200,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 19 Wood Bow
    { 15, 220,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 20 Arch Bow
    { 20, 240,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 21 Gear Bow
    { 25, 260,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 22 Hunter Bow
    { 30, 280,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 23 Comp Bow
    { 35, 300,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 24 Spike Shot
    { 40, 320,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 25 Assassin Bow
    { 45, 340,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 26 Strike Bow
    { 50, 360,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 27 Pike Shooter
    { 55, 380,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 28 Elm Bress
    { 60, 400,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 29 Wing Bow
    { 65, 420,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 30 Spider Gear
    { 70, 440,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 31 Evil Bow
    { 75, 460,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 32 Phoenix Bow
    { 80, 480,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 33 Omega Gear
    { 85, 500,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 34 Skull Bow
    { 90, 520,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 35 Wild Fang
    { 95, 540,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 36 Emerald Bow
    {100, 560,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 37 Green Glove
    { 10, 200,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 38 Oak Staff
    { 15, 220,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 39 Shaman Rod
    { 20, 240,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 40 Leaf Rod
    { 25, 260,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 41 Magician Rod
    { 30, 280,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 42 Khorn Rod
    { 35, 300,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 43 Sprout Rod
    { 40, 320,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 44 Mystic Cane
    { 45, 340,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 45 Green Wand
    { 50, 360,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 46 Crystal Rod
    { 55, 380,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 47 Bone Rod
    { 60, 400,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 48 Fire Rod
    { 65, 420,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 49 Priest Staff
    { 70, 440,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 50 Forest Bloom
    { 75, 460,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 51 Storm Rod
    { 80, 480,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 52 Feather Rod
    { 85, 500,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 53 Magic Crystal Rod
    { 90, 520,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 54 Demon Rod
    { 95, 540,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 55 Fossil Rod
    {100, 560,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 56 Azure Trident
    {  0,   0,  10,  200,  10,  200, ItemCategory::Armour, WeaponKind::Armour,  0},  // 57 Cloth
    {  0,   0,  15,  220,  15,  220, ItemCategory::Armour, WeaponKind::Armour,  0},  // 58 Sturdy Cloth
    {  0,   0,  20,  240,  20,  240, ItemCategory::Armour, WeaponKind::Armour,  0},  // 59 Leather Vest
    {  0,   0,  25,  260,  25,  260, ItemCategory::Armour, WeaponKind::Armour,  0},  // 60 Thick Tunic
    {  0,   0,  30,  280,  30,  280, ItemCategory::Armour, WeaponKind::Armour,  0},  // 61 Hunter Vest
    {  0,   0,  35,  300,  35,  300, ItemCategory::Armour, WeaponKind::Armour,  0},  // 62 Light Armor
    {  0,   0,  40,  320,  40,  320, ItemCategory::Armour, WeaponKind::Armour,  0},  // 63 Leather Armor
    {  0,   0,  45,  340,  45,  340, ItemCategory::Armour, WeaponKind::Armour,  0},  // 64 Batt Harness
    {  0,   0,  50,  360,  50,  360, ItemCategory::Armour, WeaponKind::Armour,  0},  // 65 Scout Cloak
    {  0,   0,  55,  380,  55,  380, ItemCategory::Armour, WeaponKind::Armour,  0},  // 66 Magic Robe
    {  0,   0,  60,  400,  60,  400, ItemCategory::Armour, WeaponKind::Armour,  0},  // 67 Plate Mail
    {  0,   0,  65,  420,  65,  420, ItemCategory::Armour, WeaponKind::Armour,  0},  // 68 Wind Robe
    {  0,   0,  70,  440,  70,  440, ItemCategory::Armour, WeaponKind::Armour,  0},  // 69 Beast Armor
    {  0,   0,  75,  460,  75,  460, ItemCategory::Armour, WeaponKind::Armour,  0},  // 70 Mithril Robe
    {  0,   0,  80,  480,  80,  480, ItemCategory::Armour, WeaponKind::Armour,  0},  // 71 Sunset Robe
    {  0,   0,  85,  500,  85,  500, ItemCategory::Armour, WeaponKind::Armour,  0},  // 72 Heavy Armor
    {  0,   0,  90,  520,  90,  520, ItemCategory::Armour, WeaponKind::Armour,  0},  // 73 Crimson Armor
    {  0,   0,  95,  540,  95,  540, ItemCategory::Armour, WeaponKind::Armour,  0},  // 74 Blueplate
    {  0,   0, 100,  560, 100,  560, ItemCategory::Armour, WeaponKind::Armour,  0},  // 75 Samurai Armor
    { 25, 260,   5,  180,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   1},  // 76 Inferno Blade
    { 25, 260,   5,  180,   5,  180, ItemCategory::Weapon, WeaponKind::Sword,   1},  // 77 Aquaris
    { 55, 380,   0,    0,   5,  180, ItemCategory::Weapon, WeaponKind::Sword,   1},  // 78 Seraphic Blade
    { 75, 460,  15,  220,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   1},  // 79 Old Fame
    { 85, 500,   5,  180,  10,  200, ItemCategory::Weapon, WeaponKind::Sword,   1},  // 80 Gordrian
    { 25, 260,   0,    0,   5,  100, ItemCategory::Weapon, WeaponKind::Bow,     1},  // 81 Blaze Arch
    { 40, 320,   5,  180,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     1},  // 82 Dark Spine Bow
    { 60, 400,   0,    0,  15,    0, ItemCategory::Weapon, WeaponKind::Bow,     1},  // 83 Shadow Razer
    { 70, 440,  25,    0,  15,    0, ItemCategory::Weapon, WeaponKind::Bow,     1},  // 84 Celestia Bow
    {100, 560,  15,  220,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     1},  // 85 Dragon Blaster
    { 25, 240,   0,    0,  20,    0, ItemCategory::Weapon, WeaponKind::Staff,   1},  // 86 Wasteland Rod
    { 45, 340,  20,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   1},  // 87 Evil Eye
    { 60, 400,   0,    0,   5,  110, ItemCategory::Weapon, WeaponKind::Staff,   1},  // 88 Carmine Orb
    { 65, 420,   0,    0,  20,  240, ItemCategory::Weapon, WeaponKind::Staff,   1},  // 89 Phoenix Rod
    { 90, 520,  20,    0,  25,    0, ItemCategory::Weapon, WeaponKind::Staff,   1},  // 90 Sacrifice Rod
    { 10,   0,  20,  240,  20,  240, ItemCategory::Armour, WeaponKind::Armour,  1},  // 91 General Armor
    { 15,   0,  50,  360,  45,  340, ItemCategory::Armour, WeaponKind::Armour,  1},  // 92 Strategist Robe
    { 15, 220,  45,  340,  65,  420, ItemCategory::Armour, WeaponKind::Armour,  1},  // 93 Hero Armor
    {  5, 180, 100,  560,  70,  440, ItemCategory::Armour, WeaponKind::Armour,  1},  // 94 Platinum Armor
    {  0,   0, 105,  580, 120,  640, ItemCategory::Armour, WeaponKind::Armour,  1},  // 95 Titan Armor
    {105, 580,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 96 Platinum Sword
    {110, 600,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 97 Blood Blade
    {115, 620,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 98 Skull Sword
    {120, 640,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 99 Light Splitter
    {125, 660,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 100 Dark Knight Sword
    {130, 680,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 101 Crimson Blade
    {135, 700,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 102 Holy Sword
    {105, 580,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 103 Volt Recurve
    {110, 600,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 104 Trident Bow
    {115, 620,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 105 Crescent Bow
    {120, 640,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 106 Beast Bow
    {125, 660,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 107 Flame Burst
    {130, 680,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 108 Wind Elf Bow
    {135, 700,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 109 Crimson Bow
    {105, 580,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 110 Yggdorne
    {110, 600,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 111 Clionea
    {115, 620,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 112 Solcerion
    {120, 640,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 113 Emerasia
    {125, 660,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 114 Enigmagear
    {130, 680,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 115 Aquanoa
    {135, 700,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 116 Blood Sphere
    {  0,   0, 105,  580, 105,  580, ItemCategory::Armour, WeaponKind::Armour,  0},  // 117 Elf Robe
    {  0,   0, 110,  600, 110,  600, ItemCategory::Armour, WeaponKind::Armour,  0},  // 118 Crystal Armor
    {  0,   0, 115,  620, 115,  620, ItemCategory::Armour, WeaponKind::Armour,  0},  // 119 Archmage Robe
    {  0,   0, 120,  640, 120,  640, ItemCategory::Armour, WeaponKind::Armour,  0},  // 120 Verdyne Armor
    {  0,   0, 125,  660, 125,  660, ItemCategory::Armour, WeaponKind::Armour,  0},  // 121 Starseer Robe
    {  0,   0, 130,  680, 130,  680, ItemCategory::Armour, WeaponKind::Armour,  0},  // 122 Saint Robe
    {  0,   0, 135,  700, 135,  700, ItemCategory::Armour, WeaponKind::Armour,  0},  // 123 Dragon Mail
    { 95, 540,   5,  180,  25,  260, ItemCategory::Weapon, WeaponKind::Sword,   1},  // 124 Annihilblade
    {150, 760,  45,  340,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   1},  // 125 Oblivion Sword
    {175, 860,   0,    0,  60,  400, ItemCategory::Weapon, WeaponKind::Sword,   1},  // 126 Lightning Bringer
    {120, 640,  15,    0,   5,  180, ItemCategory::Weapon, WeaponKind::Bow,     1},  // 127 Azureshade Bow
    {145, 740,  20,  240,  20,  240, ItemCategory::Weapon, WeaponKind::Bow,     1},  // 128 Seraph Hunter
    {185, 900,  75,  460,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     1},  // 129 Master Bow
    {110, 600,   0,    0,  25,  260, ItemCategory::Weapon, WeaponKind::Staff,   1},  // 130 Counter Vice
    {140, 720,   0,    0,  45,  340, ItemCategory::Weapon, WeaponKind::Staff,   1},  // 131 Astral Glove
    {190, 920,  10,  200,  35,  300, ItemCategory::Weapon, WeaponKind::Staff,   1},  // 132 Cosmolond
    { 20, 240, 110,  600, 125,  660, ItemCategory::Armour, WeaponKind::Armour,  1},  // 133 Bluecrest Robe
    { 15, 220, 185,  900, 145,  740, ItemCategory::Armour, WeaponKind::Armour,  1},  // 134 Blaze Robe
    { 30, 280, 205,  980, 255, 1180, ItemCategory::Armour, WeaponKind::Armour,  1},  // 135 Overlord Cape
    {140, 720,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 136 Leaf Spiral
    {145, 740,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 137 Thunder Crack Edge
    {150, 760,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 138 Bronze Heartbreaker
    {155, 780,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 139 Chaos Ruby Edge
    {160, 800,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 140 Viper Venom Blade
    {165, 820,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 141 Astral Saber
    {170, 840,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 142 Frost Tide Saber
    {175, 860,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 143 Nightmare Crescent
    {180, 880,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 144 Flare Star Sword
    {185, 900,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Sword,   0},  // 145 Inferno Guard Edge
    {140, 720,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 146 Twin Hawk Bow
    {145, 740,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 147 Azure Lance Bow
    {150, 760,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 148 Wood Splitter
    {155, 780,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 149 Sun Reaper
    {160, 800,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 150 Blood Wing Bow
    {165, 820,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 151 Aurora Stinger
    {170, 840,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 152 Emblem Curve Bow
    {175, 860,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 153 Flame Storm Bow
    {180, 880,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 154 Shadow Crest Bow
    {185, 900,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Bow,     0},  // 155 Golden Fang Bow
    {140, 720,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 156 Emerald Glare Staff
    {145, 740,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 157 Sol Light Spear Rod
    {150, 760,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 158 Crystal Bloom Staff
    {155, 780,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 159 Inferno Hand Rod
    {160, 800,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 160 Cobra Ruby Scepter
    {165, 820,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 161 Rune Circle Staff
    {170, 840,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 162 Elder Horn Totem
    {175, 860,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 163 White Spine Rod
    {180, 880,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 164 Feather Spirit Rod
    {185, 900,   0,    0,   0,    0, ItemCategory::Weapon, WeaponKind::Staff,   0},  // 165 Candle Bright Staff
    {  0,   0, 145,  740, 145,  740, ItemCategory::Armour, WeaponKind::Armour,  0},  // 166 Forest Guardian Armor
    {  0,   0, 155,  780, 155,  780, ItemCategory::Armour, WeaponKind::Armour,  0},  // 167 Silver Plate Mail
    {  0,   0, 165,  820, 165,  820, ItemCategory::Armour, WeaponKind::Armour,  0},  // 168 Blue Sage Robe
    {  0,   0, 175,  860, 175,  860, ItemCategory::Armour, WeaponKind::Armour,  0},  // 169 Shadow Scout Mail
    {  0,   0, 185,  900, 185,  900, ItemCategory::Armour, WeaponKind::Armour,  0},  // 170 Dark Spine Armor
    {  0,   0, 195,  940, 195,  940, ItemCategory::Armour, WeaponKind::Armour,  0},  // 171 Royal Magician Robe
    {  0,   0, 205,  980, 205,  980, ItemCategory::Armour, WeaponKind::Armour,  0},  // 172 Scale Breaker Armor
    {  0,   0, 215, 1020, 215, 1020, ItemCategory::Armour, WeaponKind::Armour,  0},  // 173 Ruby Saint Robe
    {  0,   0, 225, 1060, 225, 1060, ItemCategory::Armour, WeaponKind::Armour,  0},  // 174 Obsidian Vanguard
    {  0,   0, 235, 1100, 235, 1100, ItemCategory::Armour, WeaponKind::Armour,  0},  // 175 Dragon Soul Mail
};
// clang-format on

}  // namespace

constinit const Table<int, ItemCol> ItemDatas{"ItemDatas", kItemDatas};

}  // namespace ItemData
