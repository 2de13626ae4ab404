#pragma once

// What a skill does. "Value", "second" and "third" are the three value columns of its row. A type that lasts is also
// the row of GlobalParam::DoSkillParam in which its value is kept; "lost" coins are plain coins that fall in a gutter.
namespace SkillType {
enum : int {
    ComboBonus = 1,       // value % more combo bonus from a combo of second on
    Counter = 2,          // hits taken are answered with second % power
    DropObjects = 3,      // drops value objects of id third from drop point second
    DelayAttack = 4,      // the enemy attacks value shots later
    InflictStatus = 5,    // Status value on the other side, with a chance of second %
    StopEnemyClock = 6,   // the enemy's counters stand still
    CriticalZone = 7,     // opens the second catching area
    GroupAttack = 8,      // every unit of element second attacks with value % power
    Attack = 9,           // value % power of element second, then Status third
    Walls = 10,           // raises wall value beside the gutters; 2 raises both
    Sacrifice = 11,       // costs value % of the party's HP and drops second coins from drop point third
    ConvertCoins = 12,    // turns value plain coins into objects of id second
    DropOnHit = 13,       // each hit of the unit drops value objects of id second
    MultiShot = 14,       // value more coins with every shot
    GutterAttack = 15,    // lost coins still make the party attack
    PusherSpeed = 16,     // the pusher moves value % faster
    StopPusher = 17,      // the pusher stands still
    PusherReach = 18,     // the pusher reaches value hundredths further
    AtkChange = 19,       // value % ATK, for units of element second; the sign chooses the side
    DefChange = 20,       // the same for DEF
    Invulnerable = 21,    // the caster's side takes no damage
    LifeSteal = 22,       // hits heal the attacker by value % of the damage
    Heal = 23,            // heals value % of max HP; with second 1 it also ends the enemy's skill
    PotionBoost = 24,     // potions heal value % more
    HealPerCatch = 25,    // each caught coin heals value ten-thousandths of max HP; a negative one hurts
    DelaySkills = 28,     // the party's skills need value more shots
    ShelfDepth = 29,      // the shelf is value % as deep
    GutterDamage = 30,    // each lost coin costs the party value % of max HP
    ElementShield = 31,   // only hits of the stronger element hurt the enemy
    Fog = 32,             // hides the pusher
    HealChange = 33,      // the party's heals change by value %
    Rage = 34,            // every hit taken strengthens the enemy's next attack
    GutterHaste = 35,     // each lost coin brings the enemy's attack one shot nearer
    CureStatus = 36,      // ends the party's statuses
    ConvertPotions = 37,  // turns value potions into objects of id second
    RemoveObjects = 38,   // removes value objects of id second
    Dispel = 39,          // ends the enemy's skill
    HealOnHit = 40,       // hits taken heal: the enemy value ten-thousandths of max HP, the party value % of the damage
    DrainAttack = 41,     // value % power of element second, healing third % of the damage
    ExtendSkills = 42,    // the party's running skills last value % longer; a negative one shortens them
    HpPerShot = 43,       // each shot changes the party's HP by value % of its maximum
    AlwaysAdvantage = 44,  // every party hit counts as the stronger element
    ConvertHarmful = 45,   // turns value harmful objects into objects of id second
    ExchangeObjects = 48,  // removes every object of id second and drops value of id third for each
    ConsumeAttack = 49,    // value % power, and third % more for each object of id second, which becomes a plain coin
    GutterDrop = 50,       // each lost coin drops value objects of id second
    SpecialObject = 51,    // puts special object value on the field
    GuardAndDrop = 52,     // cuts damage by third %; hits taken drop value objects of id second
    DropOnCatch = 53,      // the unit's attacks with coins of element third (-2: plain) drop value objects of id second
    AttackAndDrop = 54,    // value % power, then drops third objects of id second
    Barrier = 55,          // a barrier of value % of max HP
    BarrierPerShot = 56,   // each shot adds a barrier of value ten-thousandths of max HP
    DrainBurst = 57,       // the burst gauge loses value %
    StatusOnSkill = 58,    // a unit that uses its skill gets Status value for second turns
    DropOnSkill = 59,      // each party skill drops value objects of id second
    BreakGuard = 60,       // party hits move the break gauge value points less
    BarrierOnHit = 61,     // hits taken give the enemy a barrier of value % of the damage
    CoinsToBarrier = 62,   // coins of element value become plain; each gives a barrier of second %
    ConvertAll = 63,       // all but plain coins become objects of id value, and bombs objects of id second
};
}  // namespace SkillType

// What a skill's duration is counted in.
namespace DurationMode {
enum : int {
    Instant = -1,  // nothing lasts, and nothing is undone
    Seconds = 0,   // of game time
    Shots = 1,     // turns
};
}  // namespace DurationMode
