#pragma once

// What the toast can say. Those marked take ArarrtControoler::arrartParam.
enum class Alert {
    NotEnoughGold = 2,
    LevelCapReached = 3,
    NotEnoughMagicStones = 4,
    NotEnoughScoutTickets = 5,
    CannotEnhanceFurther = 7,
    NotEnoughMaterials = 8,
    NoPartySlot = 11,
    GemBonusGranted = 12,
    NotEnoughGems = 14,
    LoginBonusDoubled = 16,
    AccessorySlotLocked = 18,  // the slot's number
    CannotLevelFurther = 19,
    LastUnitStays = 21,
    CostOver = 22,
    AllEquipmentRemoved = 23,
    AutoEquipDone = 24,
    ShareRewarded = 25,
    NobodyLeftToRecruit = 26,
    TrialZoneLocked = 27,
    TrialAlreadyCleared = 28,
    DungeonCostLimit = 29,  // the limit
    SameAccessoryTwice = 31,
    AccessoriesFull = 32,
    NotEnoughSpecialPoints = 34,
    NoInvitation = 35,
    ArenaLocked = 37,
    NotAvailableYet = 38,
    CraftingLocked = 39,
    LeaderMustBeInParty = 40,
    CannotLinkWithSelf = 41,
    SkillLinked = 42,  // the unit
    SkillLinkRemoved = 43,
    GearSlotsFull = 45,   // the number of slots
    GearNeedsLevel = 46,  // the blacksmith's level
    GearLevelUp = 47,
    NewGearUnlocked = 48,
    GearLocked = 49,
    LevelWasReset = 50,  // the unit
    ArenaPartiesMissing = 60,
};
