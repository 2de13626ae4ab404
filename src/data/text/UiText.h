#pragma once

// The rows of the UI text table (assets/texts/ui.tsv) by name. The ids convert to int, so that runs
// of neighbouring rows can be indexed: `UiText::ArenaFirst + round`.
namespace UiText {

enum Id : int {
    // Unit, skill and recruiting labels
    LeaderSkill = 0,           // Leader Skill
    BattleSkill = 1,           // Battle Skill
    CostOver = 2,              // Cost Over
    InUseByAnotherDeck = 3,    // In Use by Another Deck
    ChangeLeader = 4,          // Change Leader
    Dismantle = 5,             // Dismantle
    Enhance = 6,               // Enhance
    Equip = 7,                 // Equip
    Dismantled = 8,            // Dismantled
    NoSpecialEffect = 9,       // No Special Effect
    CombatPower = 10,          // Combat Power
    TargetedRecruitment = 11,  // Targeted Recruitment
    RecruitOne = 12,           // Recruit 1 Unit
    RecruitTen = 13,           // Recruit 10 Units
    LevelCap = 14,             // Level Cap
    LeaderSkillTitle = 245,    // Leader Skill
    BattleSkillTitle = 246,    // Battle Skill

    // Ability effects
    FireUnitAtk = 15,           // Fire Unit ATK
    FireUnitDef = 16,           // Fire Unit DEF
    FireUnitHp = 17,            // Fire Unit HP
    WaterUnitAtk = 18,          // Water Unit ATK
    WaterUnitDef = 19,          // Water Unit DEF
    WaterUnitHp = 20,           // Water Unit HP
    WindUnitAtk = 21,           // Wind Unit ATK
    WindUnitDef = 22,           // Wind Unit DEF
    WindUnitHp = 23,            // Wind Unit HP
    LightDarkUnitAtk = 24,      // Light & Dark Unit ATK
    LightDarkUnitDef = 25,      // Light & Dark Unit DEF
    LightDarkUnitHp = 26,       // Light & Dark Unit HP
    SkillEnhanceSuffix = 27,    // Enhance
    SkillUnlockSuffix = 28,     // Unlock
    MaxCost = 52,               // Max Cost
    AllUnitsLevelCap = 53,      // All Units' Level Cap
    DropCountOnDefeat = 54,     // Drop Count on Enemy Defeat
    BurstAttackUnlocked = 55,   // Burst Attack Unlocked
    BurstAttackTime = 56,       // Burst Attack Time
    FateSlotUnlock = 57,        // Fate Slot Unlock
    FateSlotRewardAmount = 58,  // Fate Slot Reward Amount
    TrialUnlock = 59,           // Trial Zone Unlock
    AccessorySlots = 60,        // Accessory Slots
    LevelUpGold = 61,           // Gold Required to Level Up
    EnemyBreakUnlock = 255,     // Enemy Break Release
    AllUnitsStatsUp = 258,      // All units' ATK, DEF, HP +5%
    GearUnlock = 285,           // Gear Unlock
    GearEquipLimitUp = 286,     // Gear Equip Limit +1
    EnemyAtk = 302,             // Enemy ATK
    BreakDamage = 303,          // Damage dealt during Enemy Break

    // Elements, element coins and status effects
    Fire = 38,          // Fire
    Water = 39,         // Water
    Wind = 40,          // Wind
    AllElements = 41,   // All
    NonElemental = 42,  // Non-Elemental
    Light = 43,         // Light
    Dark = 44,          // Dark
    All = 45,           // All
    Paralysis = 46,     // Paralysis
    Poison = 47,        // Poison
    Seal = 48,          // Seal
    Freeze = 300,       // Freeze
    FireCoin = 49,      // Fire Coin
    WaterCoin = 50,     // Water Coin
    WindCoin = 51,      // Wind Coin

    // Recruiting
    RecruitPrompt = 29,         // Recruit some allies?
    SelectRecruitPrompt = 30,   // Start Select Recruitment? Tap a unit icon to change your selected unit.
    Recruit = 73,               // Recruit
    RecruitmentLevelUp = 78,    // Recruitment Level Up
    NextRecruitLevelUp = 191,   // Next Recruit Level Up
    SelectUnitToRecruit = 247,  // Select the unit you want to recruit in Select Recruitment.
    RecruitButton = 260,        // Recruit
    NormalRecruit = 261,        // Normal Recruit
    BlackMarketDeal = 293,      // Black Market Deal
    Exchange = 294,             // Exchange
    BlackMarketPrompt = 295,    // Shall we make a shady deal? Keep it a secret from the other adventurers.

    // Battle screen and results
    AcquiredItems = 31,         // Acquired Items
    Return = 32,                // Return
    Next = 33,                  // Next
    Retry = 34,                 // Retry
    CannotCarryMoreItems = 35,  // Cannot Carry More Items
    DamageRanking = 36,         // Damage Ranking
    BattleRecord = 37,          // Battle Record
    Seconds = 62,               // sec
    DefeatInCounts = 227,       // Defeat in {value} counts
    AutoShot = 241,             // AUTO SHOT
    AutoSkill = 242,            // AUTO SKILL
    Counts = 259,               // Counts
    EnemiesRemaining = 262,     // {value} Remaining
    BossBattle = 263,           // Boss Battle

    // Dungeons, modes and arena fights
    OrganizeArenaParties = 63,  // Please organize 3 parties to fight in the arena
    RewardHeading = 64,         // Reward:
    Difficulty = 65,            // Difficulty:
    Start = 66,                 // Start
    ArenaFirst = 81,            // First
    ArenaMiddle = 82,           // Middle
    ArenaAnchor = 83,           // Anchor
    SelectDungeon = 84,         // Select Dungeon
    TowerName = 85,             // Zozev id Udizar
    ArenaName = 86,             // Arena of Madness
    TrialZone = 87,             // Trial Zone
    Reward = 115,               // Reward
    Rules = 116,                // Rules
    Treasury = 194,             // Treasury
    DarkArena = 305,            // Dark Arena

    // Floors and the rules of trials
    Floor = 99,                // Floor {value}
    RuleCostLimit = 100,       // Total cost must be {value} or less
    RuleCountLimit = 101,      // Clear within {value} counts
    RuleNoHealing = 102,       // Healing Disabled
    RuleSkillCountUp = 103,    // Skill Count +{value} after use
    RuleBurstTime = 104,       // Burst Time
    RuleBurstGaugeGain = 105,  // Burst Gauge Gain
    RuleHpRecovery = 106,      // HP Recovery
    RuleMoreTraps = 107,       // Increased Trap Object Appearance Rate
    RuleFireBoosted = 108,     // Fire Monsters Boosted
    RuleWaterBoosted = 109,    // Water Monsters Boosted
    RuleWindBoosted = 110,     // Wind Monsters Boosted
    RuleEndurance = 111,       // Endurance Battle
    RuleSuperBoss = 112,       // Super Boss Battle
    RuleBossRush = 113,        // Boss Rush
    None = 114,                // None

    // Home screen, guild, missions and blacksmith
    Party = 67,                 // Party
    EnhanceMenu = 68,           // Enhance
    Guild = 69,                 // Guild
    Blacksmith = 70,            // Blacksmith
    GuideName = 71,             // Nerezza
    GemAcquired = 72,           // Gem Acquired
    Missions = 74,              // Missions
    MissionList = 75,           // Mission List
    ReportMissions = 76,        // Report any cleared missions!
    MissionWellDone = 77,       // Nice! Mission complete, well done!
    Remove = 79,                // Remove
    AutoEquip = 80,             // Auto Equip
    AccessoryList = 88,         // Accessory List
    UnlockLevel = 89,           // Unlock Level
    Execute = 90,               // Execute
    RequiredMaterials = 91,     // Required Materials
    DismantleMenu = 92,         // Dismantle
    GenerateAccessory = 93,     // Generate Accessory
    BlacksmithGreeting = 94,    // What brings you here today?
    BlacksmithAfterCraft = 95,  // Hey, how's it? You like the accessory this time?
    DismantleAll = 96,          // Dismantle All
    Loot = 97,                  // Loot
    UnlockedUnit = 98,          // Unlocked Unit
    BlacksmithName = 251,       // Torva

    // Unit list, parties and sorting
    UnitList = 117,            // Unit List
    SelectPartyMembers = 118,  // Select party members
    FormArenaParties = 119,    // Form 3 arena parties
    ArenaPartyFirst = 120,     // Arena Party List (First)
    ArenaPartyMiddle = 121,    // Arena Party List (Middle)
    ArenaPartyAnchor = 122,    // Arena Party List (Anchor)
    SelectLeader = 123,        // Select a leader
    SortRarityHigh = 124,      // Rarity: High to Low
    SortRarityLow = 125,       // Rarity: Low to High
    SortLevelHigh = 126,       // Level: High to Low
    SortLevelLow = 127,        // Level: Low to High

    // Settings
    Settings = 128,             // Settings
    Language = 129,             // Language
    AutoSellEquipment = 130,    // Auto-Sell Equipment
    PerformanceSettings = 131,  // Performance Settings
    AutoSellOff = 132,          // Do Not Auto-Sell
    AutoSellCommon = 133,       // Common Only
    AutoSellUncommon = 134,     // Up to Uncommon
    AutoSellRare = 135,         // Up to Rare
    AutoSellSuperRare = 136,    // Up to S. Rare
    PerformanceNormal = 137,    // Normal
    PerformanceLowLoad = 138,   // Low Load Mode
    CameraShake = 139,          // Camera Shake
    SkillAnimation = 257,       // Skill Animation
    SafeAreaUi = 267,           // Safe Area UI
    DamageText = 304,           // Damage Text

    // Equipment, accessories, gear and skill link
    DismantleItem = 140,         // Dismantle
    RemoveItem = 141,            // Remove
    EquipmentList = 142,         // Equipment List
    Equipment = 146,             // Equipment
    Weapon = 147,                // Weapon
    Armor = 148,                 // Armor
    Accessory = 149,             // Accessory
    SkillCount = 192,            // Skill Count:
    CannotEquip = 193,           // Cannot Equip
    SkillLink = 269,             // Skill Link
    SkillLinking = 270,          // Skill Linking
    SelectUnitToLink = 271,      // Select the unit you want to Skill Link.
    RemoveAllAccessories = 274,  // Remove all accessories
    NeedsBlacksmithLevel = 277,  // Blacksmith Level {value} or higher
    BlacksmithLevel = 278,       // Blacksmith Level :
    Equipped = 279,              // Equipped:
    GearList = 280,              // Gear List
    Gear = 283,                  // Gear
    LevelReset = 287,            // Level Reset
    ActivationCount = 290,       // Activation Count:
    EquipmentMaterial = 291,     // Material used to enhance equipment
    GearMaterial = 292,          // Material used to enhance gear

    // Confirmations
    ConfirmGiveUp = 143,             // Give up and accept defeat?
    ConfirmGenerateAccessory = 144,  // Use 100 Magic Stones to generate an accessory?
    ConfirmSellAll = 145,            // Sell all unprotected {Item}?
    ConfirmRemoveEquipment = 150,    // Remove all equipment from this unit?
    ConfirmAutoEquip = 151,          // Auto-equip all units?
    ConfirmEnterTreasury = 152,      // Use an Invitation to enter the Treasury?
    Invitation = 153,                // Invitation
    ConfirmLevelReset = 288,         // Do you want to reset {name}'s level? Resetting will return the gold used for ...

    // Timed bonuses
    BonusUnavailable = 158,    // The bonus is not available right now. Please try again later
    ConfirmGemBonus = 196,     // Claim a bonus of 200 Gems?
    RewardsDoubled = 249,      // Rewards have doubled!
    ReceivedGems = 250,        // Received 200 Gems!
    BonusRunsRemaining = 252,  // Remaining {value}
    ConfirmGoldBonus = 253,    // Claim a bonus that doubles dungeon gold for the next 4 runs?
    GoldDoubled = 254,         // Dungeon gold is now doubled for the next 4 runs!

    // Alerts and notices
    NotEnoughGold = 154,            // Not enough Gold
    LevelCapReached = 155,          // Level cap reached. Please increase this unit’s level cap
    NotEnoughMagicStones = 156,     // Not enough Magic Stones
    NotEnoughScoutTickets = 157,    // Not enough Scout Tickets
    CannotEnhanceFurther = 159,     // Cannot enhance further
    NotEnoughMaterials = 160,       // Not enough materials
    NoPartySlots = 161,             // No available party slots
    NotEnoughGems = 163,            // Not enough Gems
    CannotCarryThisItem = 164,      // Cannot carry more of this item
    AccessorySlotLocked = 165,      // You can't equip the {value}th accessory yet.
    CannotLevelUpFurther = 166,     // Cannot level up further
    CannotRemoveAllUnits = 167,     // You cannot remove all units
    CostOverAlert = 168,            // Cost Over
    RemovedAllEquipment = 169,      // Removed all equipment from all units
    AutoEquipComplete = 170,        // Auto-equip complete
    TrialZoneLocked = 171,          // Trial Zone is not unlocked yet
    TrialAlreadyCleared = 172,      // This trial is already cleared. A new one will unlock tomorrow
    DungeonCostLimit = 173,         // To enter this dungeon, keep total cost at or below {value}
    CannotCarryEquipment = 174,     // Cannot carry more equipment
    SameAccessoryTwice = 175,       // You can't equip more than one of the same accessory.
    CannotCarryAccessories = 176,   // You can't hold any more accessories.
    TrialZoneUnlocked = 177,        // Trial Zone has been unlocked!
    ArenaUnlocked = 178,            // Arena of Madness has been unlocked!
    NoInvitations = 179,            // You don't have any Invitations!
    TreasuryUnlocked = 180,         // Treasury Unlocked!
    ArenaLocked = 195,              // The Arena of Madness is not yet unlocked.
    NotAvailableYet = 239,          // This content is not available yet. Please wait for a future update.
    AccessoryCraftingLocked = 240,  // Accessory crafting becomes available after unlocking the Trial Room.
    EquipmentFullNotice = 243,      // You can't carry more equipment. Please dismantle some at the blacksmith.
    AccessoriesFullNotice = 244,    // You can't carry more accessories. Please dismantle some at the blacksmith.
    LeaderMustBeInParty = 248,      // Only units in the party can be set as leader.
    CannotLinkWithSelf = 268,       // Cannot Skill Link with yourself.
    SkillLinked = 272,              // Skill Linked with {name}.
    SkillLinkCanceled = 273,        // Skill Link canceled.
    GearEquipLimit = 275,           // You can equip up to {value} gear(s).
    GearNeedsLevel = 276,           // This gear unlocks at blacksmith level {value} or higher.
    GearLevelUp = 281,              // Gear Level Up
    NewGearUnlocked = 282,          // New gear has been unlocked!
    GearLocked = 284,               // The gear is not unlocked yet.
    LevelWasReset = 289,            // {name}'s level has been reset.

    // Missions
    MissionClearFloor = 181,     // Clear up to Floor {value} of the Zozev id Udizar
    MissionCollectChests = 182,  // Collect {value} treasure chests
    MissionRecruitUnits = 183,   // Recruit {value} units from Recruitment
    MissionLevelUp = 184,        // Level up {value} times
    MissionCombo = 185,          // Achieve a combo of {value} or more
    MissionClearTrials = 186,    // Clear {value} Trial Zone
    MissionCombatPower = 187,    // Reach combat power of {value} or more
    MissionClaimBonuses = 188,   // Claim {value} timed bonuses
    Progress = 189,              // Progress
    MissionComplete = 190,       // Mission Complete
    MissionClearArena = 226,     // Clear Frenzy Arena Lv.{value}

    // Open-beta notice
    BetaNotice = 264,  // This app is currently in open beta. Please note that game mechanics and unit balance may ...
    Accept = 265,      // Accept
    Decline = 266,     // Decline
};

}  // namespace UiText
