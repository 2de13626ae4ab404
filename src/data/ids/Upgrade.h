#pragma once

// The permanent upgrades (musou powers): the rows of GameData::MusouPowerData.
namespace Upgrade {
enum : int {
    MaxCost = 0,         // the party's cost limit
    LevelCap = 1,        // every unit's level cap
    CatchHeal = 2,       // healing by caught coins
    EnemyDrops = 3,      // objects dropped by a beaten enemy
    EquipmentBonus = 4,  // what equipment adds
    FireAtk = 5,         // the stats of one element's units: ATK, DEF, HP for each
    FireDef = 6,
    FireHp = 7,
    WaterAtk = 8,
    WaterDef = 9,
    WaterHp = 10,
    WindAtk = 11,
    WindDef = 12,
    WindHp = 13,
    DarkAtk = 14,
    DarkDef = 15,
    DarkHp = 16,
    BurstUnlock = 17,      // opens the burst attack (limit break)
    BurstTime = 18,        // size of the burst gauge
    SlotUnlock = 19,       // opens the slot machine
    SlotReward = 20,       // size of its payouts
    ChallengeUnlock = 21,  // opens challenge dungeons and accessories
    OrbSlots = 22,         // accessory slots beyond the first
    LevelUpDiscount = 23,  // gold saved on a level
    BreakUnlock = 24,      // opens the enemy's break gauge
    GearUnlock = 25,       // opens gears, with one slot
    GearSlots = 26,        // further gear slots
    EnemyAtkCut = 27,      // weakens every enemy
    BreakDamage = 28,      // damage to a broken enemy
    Count = 29,
};
}  // namespace Upgrade

// What a unit's level milestone can give in place of an Upgrade.
namespace Milestone {
enum : int {
    SkillLevel = 10000,        // the unit's skill gains a level
    LeaderSkillLevel = 20000,  // its leader skill gains a level
    AllBuff = 30000,           // units of every element grow stronger
    SpecialPower = 40000,      // opens its special-power window
};
}  // namespace Milestone
