#pragma once

// Everything that can lie on the pusher field: the rows of GameData::CoinData.
namespace ObjectId {
enum : int {
    NormalCoin = 0,
    TreasureBox = 1,
    GoldChest = 2,  // may hold a special item
    FireCoin = 3,
    WaterCoin = 4,
    WindCoin = 5,
    AllCoin = 6,  // of every element
    SmallJewel = 7,
    MidJewel = 8,
    Gem = 9,
    Potion = 10,
    HiPotion = 11,
    ParalysisPotion = 12,  // harmful
    SealPotion = 13,       // harmful
    PoisonPotion = 14,     // harmful
    SpikeBall = 15,        // harmful
    Orb = 16,              // an orb point
    DarkPotion = 17,       // harmful: heals the enemy
    DeadCoin = 18,         // harmful: hastens the enemy's attack
    AbyssJar = 19,         // harmful
    PowerPotion = 20,
    DarkSkillCoin = 21,  // harmful: delays the party's skills
    SkillCoin = 22,
    SlotCoin = 23,
    Bomb = 24,  // harmful
    BarrierCore = 25,
    DarkBarrier = 26,  // harmful: shields the enemy
    MaterialBox = 27,
    DarkCoin = 28,  // of the dark element
    Count = 29,
};
}  // namespace ObjectId

// What a slot symbol can pay in place of one kind of object.
namespace SlotPayout {
enum : int {
    CoinMix = 100,     // random coins
    HarmfulMix = 200,  // random harmful objects
};
}  // namespace SlotPayout
