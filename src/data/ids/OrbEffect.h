#pragma once

// What an accessory or a special power does for its unit, with its value v: the columns of GlobalParam::orbAbirty.
namespace OrbEffect {
enum : int {
    ChargeCut = 0,        // the skill needs v fewer shots
    ChargeGrowthCut = 1,  // each use slows the skill v % less
    WeaponPower = 2,      // has no effect in battle
    SkillDuration = 3,    // the skill lasts v % longer
    Atk = 4,              // v % more ATK
    Def = 5,              // v % more DEF
    Hp = 6,               // v % more HP
    Advantage = 7,        // v % more damage with the stronger element
    ComboBonus = 8,       // v % more combo bonus
    Disadvantage = 9,     // v % more damage with the weaker element
    SkillPower = 10,      // hits of double power or more gain v %
    CostCut = 11,         // the unit costs v less
    Damage = 12,          // v % more damage
    DamageCut = 13,       // the party takes v % less damage
    PartyHp = 14,         // the party has v % more HP
    StartBarrier = 15,    // the party starts with a barrier of v %
    LifeSteal = 16,       // hits of up to triple power heal v % of their damage
    BreakPower = 17,      // hits move the break gauge v % further
    StatusResist = 18,    // v % chance to shrug off a status
    Count = 19,
};
}  // namespace OrbEffect
