#include "data/PlayerData.h"
#include "data/ids/Element.h"
#include "data/ids/ObjectId.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"

namespace PlayerData {
namespace {

// clang-format off
using namespace DurationMode;
using namespace SkillType;
using namespace ObjectId;

// Type and its three values; then effect, duration and its unit, charge, effect anchor, charge growth, shake.
// Rows 0 to 125 and 231 to 242 belong to units, three levels each; the others to enemies.
constexpr Row<int, SkillCol> kSkillDatas[] = {
    {DefChange, 50, Element::Any, 0,                  14, 10, Seconds, 16, 0, 4,   0},  // 0 Spear Stance I
    {DefChange, 70, Element::Any, 0,                  14, 12, Seconds, 16, 0, 4,   0},  // 1 Spear Stance II
    {DefChange, 90, Element::Any, 0,                  14, 14, Seconds, 15, 0, 4,   0},  // 2 Spear Stance III
    {DelayAttack, 5, 0, 0,                            10,  0, Instant, 10, 1, 3,   0},  // 3 Pressure I
    {DelayAttack, 7, 0, 0,                            10,  0, Instant, 10, 1, 3,   0},  // 4 Pressure II
    {DelayAttack, 9, 0, 0,                            10,  0, Instant, 10, 1, 3,   0},  // 5 Pressure III
    {AlwaysAdvantage, 1, 0, 0,                        12, 10, Shots,   14, 0, 4,   0},  // 6 Vital Stab I
    {AlwaysAdvantage, 1, 0, 0,                        12, 13, Shots,   14, 0, 4,   0},  // 7 Vital Stab II
    {AlwaysAdvantage, 1, 0, 0,                        12, 16, Shots,   13, 0, 4,   0},  // 8 Vital Stab III
    {Attack, 800, Element::Water, Status::Paralysis,   2,  3, Instant, 14, 1, 4,  35},  // 9 Ice Spike I
    {Attack, 1200, Element::Water, Status::Paralysis,  2,  3, Instant, 14, 1, 4,  45},  // 10 Ice Spike II
    {Attack, 1500, Element::Water, Status::Paralysis,  2,  4, Instant, 14, 1, 4,  55},  // 11 Ice Spike III
    {Attack, 1200, Element::Fire, kNone,               0,  0, Instant, 12, 1, 3,  50},  // 12 Flame Blade I
    {Attack, 1700, Element::Fire, kNone,               0,  0, Instant, 12, 1, 3,  60},  // 13 Flame Blade II
    {Attack, 2200, Element::Fire, kNone,               0,  0, Instant, 12, 1, 3,  70},  // 14 Flame Blade III
    {AtkChange, 30, Element::Any, 0,                  12, 10, Shots,   16, 0, 4,   0},  // 15 Power Surge I
    {AtkChange, 45, Element::Any, 0,                  12, 10, Shots,   16, 0, 4,   0},  // 16 Power Surge II
    {AtkChange, 60, Element::Any, 0,                  12, 12, Shots,   16, 0, 4,   0},  // 17 Power Surge III
    {AttackAndDrop, 1000, FireCoin, 3,                 0, -1, Instant, 15, 0, 4,  90},  // 18 Hard Breaker I
    {AttackAndDrop, 1400, FireCoin, 4,                 0, -1, Instant, 15, 0, 4,  95},  // 19 Hard Breaker II
    {AttackAndDrop, 1800, FireCoin, 5,                 0, -1, Instant, 15, 0, 4, 100},  // 20 Hard Breaker III
    {GroupAttack, 500, Element::Water, 0,             -1,  0, Instant, 17, 0, 4,  55},  // 21 Ragnarok Crash I
    {GroupAttack, 700, Element::Water, 0,             -1,  0, Instant, 17, 0, 4,  65},  // 22 Ragnarok Crash II
    {GroupAttack, 900, Element::Water, 0,             -1,  0, Instant, 17, 0, 4,  75},  // 23 Ragnarok Crash III
    {ExtendSkills, 35, 0, 0,                           8,  0, Instant, 20, 0, 5,   0},  // 24 Reinforce I
    {ExtendSkills, 50, 0, 0,                           8,  0, Instant, 20, 0, 5,   0},  // 25 Reinforce II
    {ExtendSkills, 65, 0, 0,                           8,  0, Instant, 19, 0, 5,   0},  // 26 Reinforce III
    {PusherReach, 40, 0, 0,                            8, 10, Shots,   18, 0, 5,   0},  // 27 Final Valor I
    {PusherReach, 50, 0, 0,                            8, 12, Shots,   18, 0, 5,   0},  // 28 Final Valor II
    {PusherReach, 60, 0, 0,                            8, 14, Shots,   18, 0, 5,   0},  // 29 Final Valor III
    {ConsumeAttack, 1000, WaterCoin, 300,             20,  0, Instant, 15, 0, 4,  70},  // 30 Vortex Blade I
    {ConsumeAttack, 1400, WaterCoin, 400,             20,  0, Instant, 15, 0, 4,  80},  // 31 Vortex Blade II
    {ConsumeAttack, 1800, WaterCoin, 500,             20,  0, Instant, 15, 0, 4,  90},  // 32 Vortex Blade III
    {DropObjects, 6, 0, FireCoin,                     18,  0, Instant, 12, 2, 3,   0},  // 33 Flame Rain I
    {DropObjects, 9, 0, FireCoin,                     18,  0, Instant, 12, 2, 3,   0},  // 34 Flame Rain II
    {DropObjects, 12, 0, FireCoin,                    18,  0, Instant, 12, 2, 3,   0},  // 35 Flame Rain III
    {Counter, 1, 2000, 0,                             16,  5, Seconds, 16, 0, 4,   0},  // 36 Swallow Reversal I
    {Counter, 1, 2700, 0,                             16,  6, Seconds, 16, 0, 4,   0},  // 37 Swallow Reversal II
    {Counter, 1, 3400, 0,                             16,  7, Seconds, 16, 0, 4,   0},  // 38 Swallow Reversal III
    {DrainAttack, 1500, Element::Fire, 10,            19,  0, Instant, 22, 1, 6,  70},  // 39 Drain Sword I
    {DrainAttack, 2100, Element::Fire, 12,            19,  0, Instant, 22, 1, 6,  80},  // 40 Drain Sword II
    {DrainAttack, 2700, Element::Fire, 15,            19,  0, Instant, 22, 1, 6,  90},  // 41 Drain Sword III
    {DropObjects, 8, 4, NormalCoin,                   18,  0, Instant, 13, 2, 3,   0},  // 42 Request for Support I
    {DropObjects, 12, 4, NormalCoin,                  18,  0, Instant, 13, 2, 3,   0},  // 43 Request for Support II
    {DropObjects, 16, 4, NormalCoin,                  18,  0, Instant, 13, 2, 3,   0},  // 44 Request for Support III
    {ConsumeAttack, 800, WindCoin, 200,                1,  0, Instant, 14, 1, 4,  45},  // 45 Storm Arrow I
    {ConsumeAttack, 1100, WindCoin, 250,               1,  0, Instant, 14, 1, 4,  55},  // 46 Storm Arrow II
    {ConsumeAttack, 1400, WindCoin, 300,               1,  0, Instant, 14, 1, 4,  65},  // 47 Storm Arrow III
    {DropObjects, 3, 0, SlotCoin,                     18,  0, Instant, 16, 2, 4,   0},  // 48 Gamble Throw I
    {DropObjects, 4, 0, SlotCoin,                     18,  0, Instant, 16, 2, 4,   0},  // 49 Gamble Throw II
    {DropObjects, 5, 0, SlotCoin,                     18,  0, Instant, 15, 2, 4,   0},  // 50 Gamble Throw III
    {ConvertCoins, 6, FireCoin, 0,                    11,  0, Instant, 16, 3, 4,   0},  // 51 Crimson Passion I
    {ConvertCoins, 9, FireCoin, 0,                    11,  0, Instant, 16, 3, 4,   0},  // 52 Crimson Passion II
    {ConvertCoins, 12, FireCoin, 0,                   11,  0, Instant, 16, 3, 4,   0},  // 53 Crimson Passion III
    {DropObjects, 3, 0, Potion,                       18,  0, Instant, 15, 2, 4,   0},  // 54 Refill Potion I
    {DropObjects, 4, 0, Potion,                       18,  0, Instant, 15, 2, 4,   0},  // 55 Refill Potion II
    {DropObjects, 5, 0, Potion,                       18,  0, Instant, 14, 2, 4,   0},  // 56 Refill Potion III
    {ConvertCoins, 7, WindCoin, 0,                    11,  0, Instant, 16, 3, 4,   0},  // 57 Gale Shift I
    {ConvertCoins, 10, WindCoin, 0,                   11,  0, Instant, 16, 3, 4,   0},  // 58 Gale Shift II
    {ConvertCoins, 13, WindCoin, 0,                   11,  0, Instant, 16, 3, 4,   0},  // 59 Gale Shift III
    {ExchangeObjects, 2, Potion, NormalCoin,          11,  0, Instant, 18, 3, 5,   0},  // 60 Exchange I
    {ExchangeObjects, 4, Potion, NormalCoin,          11,  0, Instant, 18, 3, 5,   0},  // 61 Exchange II
    {ExchangeObjects, 6, Potion, NormalCoin,          11,  0, Instant, 17, 3, 5,   0},  // 62 Exchange III
    {MultiShot, 1, 0, 0,                               8, 10, Shots,   20, 0, 5,   0},  // 63 Quick Throw I
    {MultiShot, 2, 0, 0,                               8, 10, Shots,   20, 0, 5,   0},  // 64 Quick Throw II
    {MultiShot, 2, 0, 0,                               8, 13, Shots,   19, 0, 5,   0},  // 65 Quick Throw III
    {DropOnCatch, 1, SkillCoin, -2,                    8,  7, Seconds, 23, 0, 6,   0},  // 66 Snatch Blow I
    {DropOnCatch, 1, SkillCoin, -2,                    8,  9, Seconds, 23, 0, 6,   0},  // 67 Snatch Blow II
    {DropOnCatch, 1, SkillCoin, -2,                    8, 11, Seconds, 22, 0, 6,   0},  // 68 Snatch Blow III
    {CriticalZone, 1, 0, 0,                            8,  8, Seconds, 18, 0, 5,   0},  // 69 Overblow I
    {CriticalZone, 1, 0, 0,                            8, 11, Seconds, 18, 0, 5,   0},  // 70 Overblow II
    {CriticalZone, 1, 0, 0,                            8, 14, Seconds, 18, 0, 5,   0},  // 71 Overblow III
    {ExchangeObjects, 2, WindCoin, AllCoin,           11,  0, Instant, 18, 3, 5,   0},  // 72 Reincarnation I
    {ExchangeObjects, 3, WindCoin, AllCoin,           11,  0, Instant, 18, 3, 5,   0},  // 73 Reincarnation II
    {ExchangeObjects, 4, WindCoin, AllCoin,           11,  0, Instant, 18, 3, 5,   0},  // 74 Reincarnation III
    {SpecialObject, 0, 0, 6,                          18,  0, Instant, 18, 2, 5,   0},  // 75 Tornado I
    {SpecialObject, 1, 0, 6,                          18,  0, Instant, 17, 2, 5,   0},  // 76 Tornado II
    {SpecialObject, 2, 0, 6,                          18,  0, Instant, 16, 2, 5,   0},  // 77 Tornado III
    {BarrierPerShot, 200, 0, 0,                        8, 10, Shots,   16, 0, 4,   0},  // 78 Whirlwind Shield I
    {BarrierPerShot, 300, 0, 0,                        8, 10, Shots,   16, 0, 4,   0},  // 79 Whirlwind Shield II
    {BarrierPerShot, 400, 0, 0,                        8, 10, Shots,   16, 0, 4,   0},  // 80 Whirlwind Shield III
    {GutterAttack, 1, 0, 0,                            8, 10, Shots,   20, 0, 5,   0},  // 81 Mystic Moon I
    {GutterAttack, 1, 0, 0,                            8, 14, Shots,   20, 0, 5,   0},  // 82 Mystic Moon II
    {GutterAttack, 1, 0, 0,                            8, 18, Shots,   19, 0, 5,   0},  // 83 Mystic Moon III
    {ConvertCoins, 2, Potion, 0,                      11,  0, Instant, 16, 3, 4,   0},  // 84 Secret Brew I
    {ConvertCoins, 3, Potion, 0,                      11,  0, Instant, 16, 3, 4,   0},  // 85 Secret Brew II
    {ConvertCoins, 4, Potion, 0,                      11,  0, Instant, 16, 3, 4,   0},  // 86 Secret Brew III
    {ConvertCoins, 6, WaterCoin, 0,                   11,  0, Instant, 16, 3, 4,   0},  // 87 Aqua Bloom I
    {ConvertCoins, 9, WaterCoin, 0,                   11,  0, Instant, 16, 3, 4,   0},  // 88 Aqua Bloom II
    {ConvertCoins, 12, WaterCoin, 0,                  11,  0, Instant, 16, 3, 4,   0},  // 89 Aqua Bloom III
    {ConvertHarmful, 4, WindCoin, -1,                 11,  0, Instant, 12, 3, 3,   0},  // 90 Magic Illusion I
    {ConvertHarmful, 6, WindCoin, -1,                 11,  0, Instant, 12, 3, 3,   0},  // 91 Magic Illusion II
    {ConvertHarmful, 8, WindCoin, -1,                 11,  0, Instant, 11, 3, 3,   0},  // 92 Magic Illusion III
    {ExchangeObjects, 2, WindCoin, FireCoin,          11,  0, Instant, 15, 3, 4,   0},  // 93 Flame Touch I
    {ExchangeObjects, 3, WindCoin, FireCoin,          11,  0, Instant, 15, 3, 4,   0},  // 94 Flame Touch II
    {ExchangeObjects, 4, WindCoin, FireCoin,          11,  0, Instant, 15, 3, 4,   0},  // 95 Flame Touch III
    {PusherReach, 25, 0, 0,                            8,  8, Shots,   16, 0, 4,   0},  // 96 Trick Boost I
    {PusherReach, 32, 0, 0,                            8, 10, Shots,   16, 0, 4,   0},  // 97 Trick Boost II
    {PusherReach, 40, 0, 0,                            8, 12, Shots,   16, 0, 4,   0},  // 98 Trick Boost III
    {Heal, 20, 0, 0,                                  -1,  0, Instant, 18, 0, 5,   0},  // 99 Sacred Heal I
    {Heal, 30, 0, 0,                                  -1,  0, Instant, 18, 0, 5,   0},  // 100 Sacred Heal II
    {Heal, 40, 1, 0,                                  -1,  0, Instant, 18, 0, 5,   0},  // 101 Sacred Heal III
    {Sacrifice, 15, 15, 3,                            18,  0, Instant, 16, 2, 4,   0},  // 102 Sacrifice I
    {Sacrifice, 15, 22, 3,                            18,  0, Instant, 16, 2, 4,   0},  // 103 Sacrifice II
    {Sacrifice, 15, 30, 3,                            18,  0, Instant, 15, 2, 4,   0},  // 104 Sacrifice III
    {StopEnemyClock, 1, 0, 0,                         10,  6, Shots,   18, 1, 5,   0},  // 105 Stasis Zone I
    {StopEnemyClock, 1, 0, 0,                         10,  8, Shots,   18, 1, 5,   0},  // 106 Stasis Zone II
    {StopEnemyClock, 1, 0, 0,                         10, 10, Shots,   18, 1, 5,   0},  // 107 Stasis Zone III
    {GuardAndDrop, 3, Potion, 30,                      8, 10, Shots,   12, 0, 3,   0},  // 108 Magic Shield I
    {GuardAndDrop, 3, Potion, 40,                      8, 12, Shots,   12, 0, 3,   0},  // 109 Magic Shield II
    {GuardAndDrop, 4, Potion, 50,                      8, 12, Shots,   12, 0, 3,   0},  // 110 Magic Shield III
    {GutterDrop, 1, WaterCoin, 0,                      8, 10, Shots,   24, 0, 6,   0},  // 111 Trick or Trade I
    {GutterDrop, 1, WaterCoin, 0,                      8, 14, Shots,   23, 0, 6,   0},  // 112 Trick or Trade II
    {GutterDrop, 2, WaterCoin, 0,                      8, 14, Shots,   23, 0, 6,   0},  // 113 Trick or Trade III
    {HealPerCatch, 200, 0, 0,                          8, 10, Shots,   15, 0, 4,   0},  // 114 Regeneration I
    {HealPerCatch, 275, 0, 0,                          8, 10, Shots,   15, 0, 4,   0},  // 115 Regeneration II
    {HealPerCatch, 350, 0, 0,                          8, 12, Shots,   15, 0, 4,   0},  // 116 Regeneration III
    {Walls, 2, 0, 0,                                  -1, 10, Shots,   20, 0, 5,   0},  // 117 Dark Wall I
    {Walls, 2, 0, 0,                                  -1, 14, Shots,   20, 0, 5,   0},  // 118 Dark Wall II
    {Walls, 2, 0, 0,                                  -1, 18, Shots,   19, 0, 5,   0},  // 119 Dark Wall III
    {Invulnerable, 1, 0, 0,                           16,  2, Seconds, 22, 0, 6,   0},  // 120 Void Shell I
    {Invulnerable, 1, 0, 0,                           16,  4, Seconds, 22, 0, 6,   0},  // 121 Void Shell II
    {Invulnerable, 1, 0, 0,                           16,  6, Seconds, 22, 0, 6,   0},  // 122 Void Shell III
    {DropOnCatch, 2, NormalCoin, 0,                    8, 10, Shots,   18, 0, 5,   0},  // 123 Flame Bind I
    {DropOnCatch, 3, NormalCoin, 0,                    8, 12, Shots,   18, 0, 5,   0},  // 124 Flame Bind II
    {DropOnCatch, 4, NormalCoin, 0,                    8, 14, Shots,   18, 0, 5,   0},  // 125 Flame Bind III
    {Attack, 130, Element::Any, kNone,                 0,  0, Instant, 15, 0, 3,  30},  // 126 Pierce
    {DropObjects, 1, 3, Bomb,                         18,  0, Instant, 18, 2, 4,   0},  // 127 Bomb Toss
    {HealChange, -30, 0, 0,                            9, 10, Shots,   14, 0, 3,   0},  // 128 Stench
    {DropObjects, 2, 3, DarkBarrier,                  18,  0, Instant, 17, 2, 4,   0},  // 129 Supply Drop
    {InflictStatus, Status::Poison, 60, 0,            -1,  6, Shots,   19, 1, 4,   0},  // 130 Poison Fog
    {Counter, 1, 15, 0,                               12,  5, Shots,   20, 1, 4,   0},  // 131 Berserk
    {DelaySkills, 4, 0, 0,                             9,  0, Instant, 16, 0, 3,   0},  // 132 Howl
    {DefChange, 60, Element::Any, 0,                  14, 10, Shots,   18, 1, 4,   0},  // 133 Stone Armor
    {ConvertPotions, 3, DarkPotion, 0,                11,  0, Instant, 19, 3, 4,   0},  // 134 Switcheroo
    {DropObjects, 3, 3, DarkPotion,                   18,  0, Instant, 18, 2, 4,   0},  // 135 Wicked Elixir
    {AtkChange, 25, Element::Any, 0,                  12,  8, Shots,   16, 1, 3,   0},  // 136 Hovering
    {RemoveObjects, 4, Potion, 0,                     11,  0, Instant, 17, 3, 3,   0},  // 137 Potion Break
    {AtkChange, 40, Element::Any, 0,                  12,  8, Shots,   18, 1, 4,   0},  // 138 Wild Howl
    {DropObjects, 3, 3, SpikeBall,                    18,  0, Instant, 17, 2, 4,   0},  // 139 Death Trap
    {GutterHaste, 1, 0, 0,                             9,  8, Shots,   20, 0, 4,   0},  // 140 Beast Eye
    {HpPerShot, -1, 60, 0,                             9,  6, Shots,   19, 0, 4,   0},  // 141 Revenge Curse
    {Barrier, 15, 0, 0,                               14,  0, Instant, 24, 1, 5,   0},  // 142 Wall of Flame
    {Rage, 25, 0, 0,                                  12, 10, Shots,   19, 1, 4,   0},  // 143 Power Focus
    {ConvertCoins, 4, DarkSkillCoin, 0,               11,  0, Instant, 19, 3, 4,   0},  // 144 Chaos Illusion
    {ElementShield, 1, 0, 0,                          16, 10, Shots,   22, 1, 4,   0},  // 145 Flame Shield
    {DelaySkills, 3, 0, 0,                             9,  0, Instant, 15, 0, 3,   0},  // 146 Slime Spray
    {Fog, 1, 0, 0,                                    -1, 10, Shots,   19, 1, 4,   0},  // 147 Water Smoke
    {DefChange, 80, Element::Any, 0,                  14, 10, Shots,   20, 1, 4,   0},  // 148 Ice Armor
    {DropObjects, 4, 3, DeadCoin,                     18,  0, Instant, 17, 2, 4,   0},  // 149 Coin of the Dead
    {Attack, 130, Element::Water, Status::Paralysis,      0,  2, Instant, 20, 0, 4,  40},  // 150 Freezing Blade
    {ElementShield, 1, 0, 0,                          16, 10, Shots,   22, 1, 4,   0},  // 151 Water Shield
    {RemoveObjects, 6, WindCoin, 0,                   11,  0, Instant, 16, 3, 3,   0},  // 152 Dream Haze
    {ConvertCoins, 3, ParalysisPotion, 0,             11,  0, Instant, 18, 3, 4,   0},  // 153 Paralytic Mist
    {ConsumeAttack, 170, WaterCoin, 20,               20,  0, Instant, 19, 0, 4,  60},  // 154 Hydro Smash
    {AtkChange, -90, Element::Fire, 0,                 9,  5, Shots,   18, 0, 4,   0},  // 155 Weaken Mist
    {Heal, 12, 0, 0,                                  -1,  0, Instant, 18, 1, 5,   0},  // 156 Nutrient Drain
    {InflictStatus, Status::Seal, 60, 0,              -1,  6, Shots,   18, 1, 4,   0},  // 157 Skill Seal
    {InflictStatus, Status::Paralysis, 40, 0,         -1,  4, Shots,   19, 1, 4,   0},  // 158 Sinister Gaze
    {DropObjects, 4, 3, DarkPotion,                   18,  0, Instant, 18, 2, 4,   0},  // 159 Dark Tonic
    {Heal, 20, 0, 0,                                  -1,  0, Instant, 20, 1, 6,   0},  // 160 Regeneration
    {HealChange, -50, 0, 0,                            9, 10, Shots,   17, 0, 3,   0},  // 161 Ghost
    {GutterDamage, 2, 0, 0,                            9, 10, Shots,   22, 0, 4,   0},  // 162 Spectral Hug
    {DropObjects, 4, 3, DarkSkillCoin,                18,  0, Instant, 17, 2, 4,   0},  // 163 Demonic Trick
    {InflictStatus, Status::Paralysis, 60, 0,         -1,  4, Shots,   20, 1, 4,   0},  // 164 Paralyze Breath
    {GutterHaste, 1, 0, 0,                             9, 10, Shots,   20, 0, 4,   0},  // 165 Creep Up
    {SpecialObject, 3, 0, 0,                          18,  0, Instant, 20, 2, 5,   0},  // 166 Whirlwind
    {Attack, 190, Element::Any, kNone,                 0,  0, Instant, 22, 0, 4,  80},  // 167 Crush
    {GutterDamage, 4, 0, 0,                            9, 10, Shots,   22, 0, 4,   0},  // 168 Dragon's Judgment
    {Rage, 25, 0, 0,                                  12, 12, Shots,   20, 1, 4,   0},  // 169 Fist of Rage
    {ExchangeObjects, 1, WaterCoin, SpikeBall,        11,  0, Instant, 20, 3, 4,   0},  // 170 Volcanic Break
    {DropOnCatch, 1, SpikeBall, 0,                     9, 10, Shots,   20, 0, 4,   0},  // 171 Curse Flare
    {ConvertCoins, 5, PoisonPotion, 0,                11,  0, Instant, 19, 3, 4,   0},  // 172 Corrupted Slime
    {Invulnerable, 1, 0, 0,                           16,  4, Shots,   22, 1, 5,   0},  // 173 Void Flame
    {DropOnCatch, 1, PoisonPotion, 1,                  9, 10, Shots,   20, 0, 4,   0},  // 174 Curse Water
    {DropObjects, 3, 3, Bomb,                         18,  0, Instant, 21, 2, 5,   0},  // 175 Bomb Rush
    {ElementShield, 1, 0, 0,                          16, 12, Shots,   24, 1, 4,   0},  // 176 Nemesis Zone
    {DropOnCatch, 1, ParalysisPotion, 2,               9, 10, Shots,   20, 0, 4,   0},  // 177 Cursed Gale
    {DrainAttack, 180, Element::Any, 100,             19,  0, Instant, 20, 0, 4,  70},  // 178 Dark Sword
    {Attack, 220, Element::Any, kNone,                 0,  0, Instant, 24, 0, 4, 100},  // 179 Gigaton Punch
    {Counter, 1, 20, 0,                               12,  6, Shots,   20, 1, 4,   0},  // 180 Revenge Claw
    {HealChange, -70, 0, 0,                            9, 10, Shots,   18, 0, 4,   0},  // 181 Venom Fang
    {HealPerCatch, -100, 0, 0,                         9,  8, Shots,   19, 0, 4,   0},  // 182 Burn Scar
    {AtkChange, 70, Element::Any, 0,                  12, 10, Shots,   20, 1, 4,   0},  // 183 Volcanic Power
    {RemoveObjects, 4, BarrierCore, 0,                11,  0, Instant, 15, 3, 3,   0},  // 184 Melt Splash
    {ConvertPotions, 4, PoisonPotion, 0,              11,  0, Instant, 18, 3, 4,   0},  // 185 Water Break
    {DelaySkills, 6, 0, 0,                             9,  0, Instant, 19, 0, 4,   0},  // 186 Evil Eye
    {InflictStatus, Status::Seal, 80, 0,              -1,  6, Shots,   20, 1, 4,   0},  // 187 Silent
    {ConvertCoins, 4, PoisonPotion, 0,                11,  0, Instant, 18, 3, 4,   0},  // 188 Forest Poison
    {GutterDamage, 3, 0, 0,                            9,  8, Shots,   20, 0, 4,   0},  // 189 Draconic Aura
    {ExchangeObjects, 2, Potion, DeadCoin,            11,  0, Instant, 20, 3, 4,   0},  // 190 Ancient Curse
    {HealOnHit, 100, 0, 0,                            14,  8, Shots,   22, 1, 4,   0},  // 191 Absorb
    {DropObjects, 2, 3, AbyssJar,                     18,  0, Instant, 17, 2, 4,   0},  // 192 Annoying Gift
    {ConvertCoins, 4, SealPotion, 0,                  11,  0, Instant, 18, 3, 4,   0},  // 193 Curse Bind
    {HpPerShot, -2, 0, 0,                              9,  6, Shots,   20, 0, 4,   0},  // 194 Bleeding Poison
    {GutterDamage, 3, 0, 0,                            9, 10, Shots,   21, 0, 4,   0},  // 195 Punishment
    {BreakGuard, 50, 0, 0,                            14,  6, Shots,   18, 1, 4,   0},  // 196 Endure
    {Invulnerable, 1, 0, 0,                           16,  5, Seconds, 22, 1, 5,   0},  // 197 Power Charge
    {StopPusher, 1, 1, 1,                             10, 10, Shots,   20, 0, 4,   0},  // 198 Mischief
    {GutterDrop, 1, PoisonPotion, 0,                   9,  6, Shots,   20, 0, 4,   0},  // 199 Poison Conversion
    {DropOnSkill, 3, DarkPotion, 0,                   23,  8, Shots,   16, 1, 3,   0},  // 200 Nutrient Supply
    {HealPerCatch, -120, 0, 0,                         9,  8, Shots,   20, 0, 4,   0},  // 201 Blade of Greed
    {DropOnSkill, 2, SpikeBall, 0,                    23, 10, Shots,   18, 1, 4,   0},  // 202 Counter Trap
    {RemoveObjects, 10, NormalCoin, 0,                11,  0, Instant, 19, 3, 4,   0},  // 203 Fire Breath
    {Counter, 1, 25, 0,                               16,  5, Shots,   21, 1, 4,   0},  // 204 Shared Pain
    {StatusOnSkill, Status::Poison, 6, 0,             23, 10, Shots,   18, 1, 4,   0},  // 205 Poison Rebound
    {DrainBurst, 50, 0, 0,                             9,  0, Instant, 15, 0, 3,   0},  // 206 Acorn Eyes
    {ConvertPotions, 4, SpikeBall, 0,                 11,  0, Instant, 18, 3, 4,   0},  // 207 Planted Bomb
    {InflictStatus, Status::Paralysis, 70, 0,         -1,  3, Shots,   20, 1, 4,   0},  // 208 Abyssal Scream
    {GutterHaste, 1, 0, 0,                             9, 10, Seconds, 20, 0, 4,   0},  // 209 Rush Style
    {Rage, 25, 0, 0,                                  12, 10, Shots,   19, 1, 4,   0},  // 210 Dominating Aura
    {StatusOnSkill, Status::Seal, 8, 0,               23, 10, Shots,   18, 1, 4,   0},  // 211 Seal Sigil
    {DefChange, -10, Element::Any, 0,                  9, 10, Shots,   19, 0, 4,   0},  // 212 Corrosive Mist
    {BarrierOnHit, 110, 0, 0,                         16,  8, Shots,   22, 1, 4,   0},  // 213 Snake Skin
    {ElementShield, 1, 0, 0,                          16, 10, Shots,   22, 1, 4,   0},  // 214 Leaf Shield
    {RemoveObjects, 8, FireCoin, 0,                   11,  0, Instant, 16, 3, 3,   0},  // 215 Preventer Wind
    {DropObjects, 5, 3, PoisonPotion,                 18,  0, Instant, 18, 2, 4,   0},  // 216 Poison Brewing
    {Attack, 140, Element::Any, Status::Seal,          2,  5, Instant, 20, 0, 4,  50},  // 217 Mana Break
    {ConvertCoins, 6, DeadCoin, 0,                    11,  0, Instant, 19, 3, 4,   0},  // 218 Song of the Dead
    {BreakGuard, 80, 0, 0,                            14, 10, Shots,   20, 1, 4,   0},  // 219 Iron Wall Stance
    {InflictStatus, Status::Seal, 100, 0,             -1,  8, Shots,   22, 1, 5,   0},  // 220 Void Field
    {StatusOnSkill, Status::Paralysis, 4, 0,             23, 12, Shots,   20, 1, 4,   0},  // 221 Freezing Gaze
    {BarrierOnHit, 130, 0, 0,                         16,  8, Shots,   22, 1, 4,   0},  // 222 Hatred Accumulation
    {HealOnHit, 60, 0, 0,                             14, 10, Shots,   22, 1, 5,   0},  // 223 Enhanced Regeneration
    {ExchangeObjects, 2, WaterCoin, DarkPotion,       11,  0, Instant, 19, 3, 4,   0},  // 224 Dark Water
    {ExtendSkills, -60, 0, 0,                          9,  0, Instant, 17, 0, 3,   0},  // 225 Terrifying Roar
    {SpecialObject, 4, 0, 0,                          18,  0, Instant, 20, 2, 4,   0},  // 226 Trident
    {GuardAndDrop, 1, DeadCoin, 30,                    9, 10, Shots,   21, 1, 4,   0},  // 227 Mark of Death
    {AttackAndDrop, 150, DarkSkillCoin, 4,             0,  0, Instant, 20, 0, 4,  70},  // 228 Confusion Strike
    {HealChange, -90, 0, 0,                            9, 12, Shots,   20, 0, 4,   0},  // 229 Noxious Stench
    {SpecialObject, 5, 0, 0,                          18,  0, Instant, 20, 2, 4,   0},  // 230 Security Activation
    {CoinsToBarrier, Element::Fire, 2, 0,              0,  0, Instant, 12, 0, 3,   0},  // 231 Blazing Ash I
    {CoinsToBarrier, Element::Fire, 3, 0,              0,  0, Instant, 12, 0, 3,   0},  // 232 Blazing Ash II
    {CoinsToBarrier, Element::Fire, 4, 0,              0,  0, Instant, 11, 0, 3,   0},  // 233 Blazing Ash III
    {InflictStatus, Status::Freeze, 100, 0,           -1,  4, Shots,   20, 1, 5,   0},  // 234 Frost Prison I
    {InflictStatus, Status::Freeze, 100, 0,           -1,  6, Shots,   20, 1, 5,   0},  // 235 Frost Prison II
    {InflictStatus, Status::Freeze, 100, 0,           -1,  8, Shots,   20, 1, 5,   0},  // 236 Frost Prison III
    {SpecialObject, 6, 0, 0,                          11,  0, Instant, 18, 3, 5,   0},  // 237 Breath of the Forest I
    {SpecialObject, 7, 0, 0,                          11,  0, Instant, 17, 3, 5,   0},  // 238 Breath of the Forest II
    {SpecialObject, 8, 0, 0,                          11,  0, Instant, 16, 3, 5,   0},  // 239 Breath of the Forest III
    {ConvertAll, DarkCoin, DarkCoin, 0,               11,  0, Instant, 18, 3, 5,   0},  // 240 Erosion of Darkness I
    {ConvertAll, DarkCoin, DarkCoin, 0,               11,  0, Instant, 16, 3, 4,   0},  // 241 Erosion of Darkness II
    {ConvertAll, DarkCoin, DarkCoin, 0,               11,  0, Instant, 14, 3, 3,   0},  // 242 Erosion of Darkness III
    {Attack, 160, Element::Any, Status::Poison,        2,  6, Instant, 20, 0, 4,  80},  // 243 Demonic Miasma
    {SpecialObject, 9, 0, 0,                          18,  0, Instant, 22, 2, 5,   0},  // 244 Return to Nothingness
};
// clang-format on

}  // namespace

constinit const Table<int, SkillCol> SkillDatas{"SkillDatas", kSkillDatas};

}  // namespace PlayerData
