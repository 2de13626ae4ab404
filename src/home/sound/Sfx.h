#pragma once

// The sound effects, by number: effect N is the clip sounds/effects/N.wav.
namespace Sfx {

enum Id : int {
    // Menus
    Button = 0,
    Confirm = 1,
    Close = 2,
    Refuse = 3,
    LevelUp = 7,
    Trade = 8,
    Equip = 21,
    Reward = 22,
    RunStart = 23,
    TreasureWindow = 29,
    MilestoneLevelUp = 55,
    PowerUp = 56,
    PowerDown = 57,

    // Recruiting, chests and the blacksmith
    RecruitKnock = 4,
    RecruitResult = 5,
    RecruitLegendary = 6,
    RecruitStart = 19,
    ItemStrengthened = 19,  // the same gathering sound as a recruit's start
    ChestRattle = 58,
    ChestOpen = 59,
    BlacksmithReveal = 60,

    // The pusher
    CoinLands = 10,
    CoinShot = 14,
    BonusTargetHit = 26,
    Gutter = 27,
    CoinHitsWall = 28,
    CoinCaught = 39,
    CriticalCaught = 40,
    HarmfulCaught = 41,
    Heal = 42,
    Barrier = 43,
    Bomb = 44,
    TreasureCaught = 45,
    ArenaGutter = 54,

    // The slot machine
    SlotSpin = 35,
    SlotReelStop = 36,
    SlotStart = 37,
    SlotPair = 48,
    SlotBigMatch = 49,
    SlotReach = 51,
    SlotResult = 52,
    SlotBigResult = 53,

    // The battle
    SkillReady = 9,
    ItemPopup = 11,
    StageClear = 12,
    Defeat = 13,
    DoorOpens = 15,
    EnemyDefeated = 16,
    SkillEffect = 17,
    Announcement = 18,
    PartyDamaged = 20,
    PartyCutIn = 24,
    EnemyCutIn = 25,
    HitSpark = 30,
    LimitBreak = 33,
    LimitBreakReady = 34,
    ArenaVictory = 38,
    GateOpens = 46,
    EnemyBreak = 61,
};

}  // namespace Sfx
