#pragma once

// The guide's talks, by their subject. A save sees each of them once.
namespace GuideId {
enum : int {
    Welcome = 0,
    BattleBasics = 1,
    Skills = 2,
    Town = 3,
    Party = 4,
    Units = 5,
    Recruiting = 6,
    Missions = 7,
    ElementCoins = 8,
    EnemySkills = 9,
    SlotStarted = 10,
    BurstReady = 11,
    BurstUnlocked = 12,
    MagicStoneFound = 13,
    GuidesSecret = 14,
    Arena = 15,
    SlotUnlocked = 16,
    ArenaHost = 17,
    Blacksmith = 18,
    TreasuryUnlocked = 19,
    ChallengesUnlocked = 20,
    Strengthening = 21,
    LevelCap = 22,
    AutoMode = 23,
    Elements = 24,
    DuplicateRecruit = 25,
    RecruitLevel = 26,
    SelectRecruiting = 27,
    Accessories = 28,
    TreasuryBattle = 29,
    ArenaUnlocked = 30,
    BonusTarget = 31,
    EnemyBreak = 32,
    NewMember = 33,
    SkillLink = 34,
    GearsUnlocked = 35,
    Gears = 36,
    GemShop = 37,
    DemoStart = 38,
    DemoEnd = 39,
    LastArenaRank = 40,
    Count = 41,
};
}  // namespace GuideId

// What the guide's pointing hands point at on the home screen.
namespace HomeHand {
enum : int { DungeonButton, ArenaTab, ArenaRank, ChallengeTab, TreasuryButton, PartyButton, Count };
}  // namespace HomeHand
