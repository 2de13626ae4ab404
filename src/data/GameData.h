#pragma once

#include <cstdint>

#include "data/Columns.h"
#include "data/Table.h"

enum class CoinCol {
    Kind,         // ObjectKind
    Param,        // meaning by kind: see ObjectKind
    Gold,         // gold factor; for a gem, the number of gems
    StatusTurns,  // of a status potion
    Harmful,      // 1 for the dark objects
    HealFactor,   // above 0: a plain coin sets off LeaderSkillType::CoinHeal
    Count
};

enum class AreaCol {
    Rooms,      // ordinary rooms before the boss
    Boss,       // enemy id
    ObjectSet,  // row of ObjInstanceParData
    Level,      // enemy level in hundredths
    Gold,       // gold base of one coin
    BossMusic,  // 1 for the second boss tune
    Count
};

inline constexpr int kChallengeEnemies = 4;
enum class ChallengeCol {
    Rooms,       // ordinary rooms before the boss
    Boss,        // enemy id
    ObjectSet,   // row of ObjInstanceParData
    Encounters,  // the floor whose enemies are met, or an EncounterSource
    AtkChange,   // enemy stats, in percent
    DefChange,
    HpChange,
    Enemy,                                        // its own enemies, or kNone: row.At(ChallengeCol::Enemy, i)
    EnemyWeight = Enemy + kChallengeEnemies,      // row.At(ChallengeCol::EnemyWeight, i)
    CostLimit = EnemyWeight + kChallengeEnemies,  // highest party cost, or kNone
    ShotLimit,                                    // 0 for none
    NoHealing,                                    // above 0: nobody is healed
    ChargePenalty,                                // shots added to a skill's charge by every use
    Rule,                                         // ChallengeRule, or kNone
    BurstTimeCut,                                 // the three cuts are in percent
    BurstGainCut,
    HealCut,
    Count
};

// Floor, Boss, Rooms and EnemyLevel come once for each round: row.At(ArenaCol::Boss, round).
inline constexpr int kArenaRounds = 3;
enum class ArenaCol {
    Floor,                              // row of AreaData
    Boss = Floor + kArenaRounds,        // enemy id, or kNone for the floor's own boss
    Rooms = Boss + kArenaRounds,        // ordinary rooms before the boss
    EnemyLevel = Rooms + kArenaRounds,  // in whole levels
    Level = EnemyLevel + kArenaRounds,  // the number on the rank's plate
    Reward,                             // the Upgrade that clearing it grants
    ItemLevel,                          // of its loot
    Count
};

enum class UpgradeCol { PerLevel, Count };

enum class BuyPointCol { Points, Gold, Count };

enum class SlotCol {
    DropPoint,
    Object,  // the ObjectId paid out, or a SlotPayout
    Effect,  // the battle view's effect, and where it plays
    EffectAnchor,
    Group,         // row of SlotKitaitiGloopDatas when the symbol stands on the first reel
    PairPayout,    // objects paid for two of a kind
    TriplePayout,  // and for three
    Weight,        // out of 1000
    Count
};

// Percent chances that a reel is made to match the first.
enum class SlotCopyCol { SecondReel, ThirdReel, Count };

enum class GearCol {
    Interval,      // shots between two triggers at level 0
    Effect,        // effect size at level 0
    EffectGrowth,  // per level; in hundredths for the Holy Grail and the Grimoire
    Subject,       // the element or object that its description names
    IntervalCut,   // shots taken off the interval per level
    MaxLevel,
    Recipe,       // index into GiaKyoukaSozaiDatas
    UnlockLevel,  // levels that all gears together must have gained; kNone for open from the start
    Count
};

enum class ShopCol { Gems, Quantity, Material, Count };

enum class MissionCol {
    Step,    // the n-th completion needs n times this much progress
    Reward,  // gems; scout tickets for the arena mission
    Times,   // how often it can be completed
    Count
};

// The pusher field, the dungeons and all that is bought or unlocked between runs.
namespace GameData {

inline constexpr int kRandomDropObjects = 27;  // the material box and the dark coin never fall by weight
inline constexpr int kFeverObjectSet = 13;
inline constexpr int kSlotExpectations = 6;

// By ObjectId.
extern const Table<int, CoinCol> CoinData;
// [object set][ObjectId]: weights of the random drop, out of 1000.
extern const Table<int, int, kRandomDropObjects> ObjInstanceParData;

// The four grounds of a run: tower floors, the treasure vault, challenge dungeons and arena ranks.
extern const Table<int, AreaCol> AreaData;
extern const Table<int, AreaCol> FervaerAreaData;
extern const Table<int, ChallengeCol> CharangeDungeonData;
extern const Table<int, ArenaCol> TogijyouData;

// By Upgrade; and, by purchases made so far, the next offer of battle points.
extern const Table<int, UpgradeCol> MusouPowerData;
extern const Table<int, BuyPointCol> MusouPowerBuyPoint;

// The slot machine: its symbols; [group][expectation] weights out of 1000; and what each expectation does to the reels.
extern const Table<int, SlotCol> SlotData;
extern const Table<int, int, kSlotExpectations> SlotKitaitiGloopDatas;
extern const Table<int, SlotCopyCol> SlotTyuusennDatas;

// By GearId; and the three recipes, by the gear's present level.
extern const Table<int, GearCol> GiarData;
extern const Table<int, RecipeCol> GiaKyoukaSozaiData_0;
extern const Table<int, RecipeCol> GiaKyoukaSozaiData_1;
extern const Table<int, RecipeCol> GiaKyoukaSozaiData_2;
// The same three, by GearCol::Recipe.
extern const List<const Table<int, RecipeCol>*> GiaKyoukaSozaiDatas;

// The gem shop's offers.
extern const Table<int, ShopCol> GameShopData;

// By MissionId. The battle-power mission has targets of its own, by times completed.
extern const Table<int, MissionCol> GiftMissionDatas;
extern const List<int> BattlePowerTargets;

// By tavern level: the gems to spend on recruiting before the next.
extern const List<std::int64_t> PremiamCketNeedNum;

}  // namespace GameData
