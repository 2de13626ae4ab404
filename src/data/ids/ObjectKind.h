#pragma once

// What a field object does when it is caught, and what CoinCol::Param means for it.
namespace ObjectKind {
enum : int {
    Bomb = -1,         // does nothing when caught
    Coin = 0,          // gold, and the party attacks
    Box = 1,           // an item
    ElementCoin = 2,   // a coin of Element param
    Jewel = 3,         // gold
    Potion = 4,        // heals the party by param %
    StatusPotion = 5,  // may inflict Status param
    SpikeBall = 6,     // hurts the party
    Gem = 7,           // gems
    OrbPoint = 8,      // points toward an accessory
    DarkPotion = 9,    // heals the enemy by param %
    DeadCoin = 10,     // changes the enemy's turn counter by param
    AbyssJar = 11,     // darkens the field
    PowerPotion = 12,  // opens a second catching area for a while
    SkillCoin = 13,    // changes every unit's skill charge by param
    SlotCoin = 14,     // feeds the slot machine
    BarrierCore = 15,  // a barrier of param % for the party
    DarkBarrier = 16,  // a barrier of param % for the enemy
    MaterialBox = 17,  // a gear material
};
}  // namespace ObjectKind
