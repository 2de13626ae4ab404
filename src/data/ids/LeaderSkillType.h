#pragma once

// What a party leader's passive skill does, and the slot of GlobalParam::leaderSkillParam that holds its value.
// "Matching" units are those of element second, or all of them when that is Element::Any.
namespace LeaderSkillType {
enum : int {
    Atk = 0,              // matching units gain value % ATK
    Def = 1,              // matching units gain DEF; filled from the third value of AtkAndDef
    AtkAndDef = 2,        // matching units gain value % ATK and DEF
    Hp = 3,               // matching units gain value % HP
    LowHpAtk = 4,         // matching units gain up to value % ATK as the party's HP falls
    ComboBonus = 5,       // value % more combo bonus from a combo of second on
    NoDisadvantage = 6,   // no element is the weaker one
    StatusGuard = 7,      // statuses are value % less likely
    ChargeCut = 8,        // matching units' skills need value fewer shots
    TreasureDrop = 9,     // each drop of a beaten enemy is a treasure box, value times in 200
    Gold = 10,            // value % more gold
    DropOnKill = 11,      // a beaten enemy drops value objects of id second
    HealBoost = 12,       // heals are value % larger
    Resurrect = 13,       // once a run the party rises again with value % HP
    PusherSpeed = 14,     // the pusher moves value % faster
    ComboGuard = 15,      // value % less damage taken from a combo of second on
    SlowEnemy = 16,       // enemies attack value shots later
    HealOnKill = 17,      // a beaten enemy heals the party by value %
    BurstTime = 18,       // changes the drain of the burst gauge by value
    BurstGain = 19,       // the burst gauge fills value % faster
    DropEveryShots = 20,  // every value shots, drops third objects of id second
    ViewDelay = 21,       // lengthens a delay of the battle view by value hundredths of a second
    MultiShot = 22,       // every value-th shot fires second more coins
    StartObjects = 23,    // a run starts with value objects of id second
    ShootObject = 24,     // a shot coin is an object of id second, about value times in 100
    StartBarrier = 25,    // the party starts with a barrier of value %
    DropOnBreak = 26,     // a break drops value objects of id second
    BreakTime = 27,       // a break lasts value % longer
    BreakPower = 28,      // the break gauge moves value % further
    CoinHeal = 29,        // a caught plain coin heals value ten-thousandths of the party's DEF
    DamageCut = 30,       // value % less damage taken for each matching unit
    BarrierGuard = 31,    // the party's barrier wears value % more slowly
    FrozenDamage = 32,    // value % more damage to a frozen enemy
    AtkPerCatch = 33,     // each caught object of parameter second gives units of element third value % ATK
    DropOnCatch = 34,     // each caught object of id third drops value objects of id second
    Count = 35,
};
}  // namespace LeaderSkillType
