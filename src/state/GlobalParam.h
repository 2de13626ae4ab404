#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The steps of a battle, from the stage title (GAMESTANDBY) through each room (BattleStanby, GAME, BattleEnd).
enum class STEP : int {
    NONE = -1,
    TITLE,
    GAMESTANDBY,
    GAME,
    GAMEOVER,
    GAMECLEAR,
    TYUTOREAL,
    BattleStanby,
    BattleEnd,
    DOSKILL,
    NUM
};

// The column of every text table.
enum LanguageIndex : int { Japanese, English, Korean, TraditionalChinese, Indonesian };

// The state that every scene shares and that outlives them all. Nothing saves it as a whole: whoever owns a value
// copies it to and from the preferences. A new field also goes into GlobalParamFields.h.
struct GlobalParam {
    template <class T, std::size_t Rows, std::size_t Columns>
    using Matrix = std::array<std::array<T, Columns>, Rows>;

    // Per-fighter grids have a row for each party slot and a last one for the enemy.
    static constexpr int kPartySize = 5;
    static constexpr int kEnemySlot = kPartySize;
    static constexpr int kFighterCount = kPartySize + 1;
    // The columns of DoSkillParam.
    static constexpr int kPartySide = 0;
    static constexpr int kEnemySide = 1;
    // The columns of activeSkillValue.
    static constexpr int kActiveSkillRow = 0;
    static constexpr int kActiveSkillCount = 1;
    // The entries of windowOpenFlg: a main window is open; a dialog or an effect runs on top of one.
    static constexpr int kMainWindow = 0;
    static constexpr int kSubWindow = 1;

    // The compact form of a number: 999, 1.5k, 1.23M, 2.5B.
    static std::string GetNum(int64_t num);
    // Back to the values of a fresh process. The game never needs this; tests do.
    static void Reset();

    // The step machine. Anyone may request a step; the battle serves the request at its next frame.
    static inline STEP nextStep = STEP::TITLE;
    static inline STEP nowStep = STEP::TITLE;

    // Settings and switches.
    static inline int langage = LanguageIndex::Japanese;
    static inline bool audioFlg = false;
    static inline bool textDontShowFlg = false;  // hide the party's damage and heal numbers
    static inline bool lowEffFlg = false;
    static inline bool camerashakeFlg = false;  // true turns shaking off
    static inline float gameSpeed = 1.0f;
    static inline bool autoBattleFlg = false;
    static inline bool autoShotFlg = false;
    static inline bool autoSkillFlg = false;
    static inline bool orbModeFlg = false;  // unit cells show orbs in place of items
    static inline bool endingFlg = false;
    static inline bool loginAdButton = false;  // guards the login bonus against a double press
    static inline std::array<bool, 3> windowOpenFlg{};

    // The enemy of this room. The "Add" and "Cut" values are percentages.
    static inline int enemyID = -1;
    static inline bool bossFlg = false;
    static inline int64_t EnemyMaxHP = 0;
    static inline int64_t EnemyHP = 0;
    static inline int64_t EnemyVariier = 0;
    static inline int64_t EnemyATK = 0;
    static inline int64_t EnemyAddATK = 0;
    static inline int64_t EnemyDEF = 0;
    static inline int64_t EnemyAddDEF = 0;
    static inline float nowBreakPt = 0;
    static inline float maxBreakPt = 0;
    static inline bool enemyBreakFlg = false;
    static inline int breakEndCount = 0;            // shots left in break mode
    static inline int enemyMaxAttackTurn = 0;       // shots between attacks
    static inline int enemyAttackTurn = 0;          // shots until the next one
    static inline int enemyChageNum = 0;            // charge stacks that strengthen it
    static inline int enemySkillChageNum = 0;       // shots until its skill; -1 without one
    static inline int EnemyAddSkillChageCount = 0;  // what using the skill has added to that wait
    static inline bool enemyDeadFlg = false;
    static inline int enemyDamageCutNum = 0;

    // The party, as GetState::GetPlayerParam last computed it. Units are packed to the front; -1 fills the tail.
    static inline std::array<int, kPartySize> PartyUnitID{};
    static inline std::array<int, kPartySize> weaponID{};
    static inline std::array<int, kPartySize> BattleSkillID{};
    static inline std::array<int64_t, kPartySize> PlayerATK{};
    static inline int64_t TotalPlayerATK = 0;
    static inline int64_t PlayerDEF = 0;
    static inline int64_t PlayerMaxHP = 0;
    static inline int64_t PlayerHP = 0;
    static inline int64_t PlayerVariier = 0;
    static inline std::array<int64_t, kPartySize> PlayerTotalAddATK{};
    static inline int64_t PlayerTotalAddDEF = 0;
    static inline int playerNum = 0;
    static inline int totalCost = 0;
    static inline int maxCost = 30;
    static inline int deckID = 0;
    static inline int togijyouDeckNum = 0;
    static inline int leaderSkillId = 0;
    static inline int leaderSkillLevel = 0;
    static inline std::array<int, 35> leaderSkillParam{};  // [leader-skill type]
    static inline Matrix<int, 50, 20> orbAbirty{};         // [unit id][orb effect]
    static inline int damageCutNum = 0;
    static inline int64_t MaxHPUpNum = 0;
    static inline int64_t battlePower = 0;
    static inline Matrix<int, kPartySize, kPartySize> SkillLinkUnit{};  // [leader][follower]: 1 linked, -1 not

    // The battle in progress.
    static inline int comboCount = 0;
    static inline int dearkZoneCount = 0;                            // objects swallowed by the open dark zone
    static inline Matrix<int, kFighterCount, 2> activeSkillValue{};  // [fighter][skill row, count left]
    static inline Matrix<float, kFighterCount, 4> jyoutaiijyou{};    // [fighter][status]: shots left
    static inline Matrix<int, 62, 2> DoSkillParam{};                 // [skill type][side]: the values in force
    static inline bool limitBreakFlg = false;
    static inline bool limitBreakEndFlg = false;  // already used in this run
    static inline float maxLimitBreakPoint = 0;
    static inline float nowLimitBreakPoint = 0;
    static inline bool expBurstFlg = false;  // doubles what a catch pays
    static inline std::array<int64_t, kPartySize> totalDamage{};
    static inline int64_t allDamage = 0;

    // The run and its field.
    static inline int areaID = 0;  // a tower floor, a challenge dungeon or the floor of an arena round
    static inline int nowRoomID = 0;
    static inline int areaType = 0;  // the encounter group
    static inline bool charengeDungeonFlg = false;
    static inline int charengeDungeonCount = 0;  // the shot clock: it falls with every shot, in every mode
    static inline int charengeDungeonPos = 0;
    static inline bool togijyouFlg = false;
    static inline int togijyouRoundNum = 0;
    static inline int togijyouRankID = 0;
    static inline bool ferverDungeonFlg = false;
    static inline bool demoBattleFlg = false;
    static inline bool loadDataFlg = false;  // the next ordinary room keeps the current enemy
    static inline bool slotGimicFlg = false;
    static inline int slotCoinCount = 0;
    static inline int slotCoinMaxCount = 100;
    static inline int dropTorejyarBoxNum = 0;
    static inline int dropTorejyarBoxMaxNum = 20;
    static inline int maxInstanceCoinNum = 250;
    static inline int instanceCoinNum = 0;
    static inline std::array<int, 4> GiarIDs{-1, -1, -1, -1};  // [gear slot]; -1 empty
    static inline std::array<int, 15> GiarLevel{};             // [gear id]
    static inline int getItemCount = 0;
    static inline int getOrbCount = 0;

    // Stock and limits. Gold and gems change through Wallet.h.
    static inline int64_t haveGold = 0;
    static inline int haveGem = 0;
    static inline int haveMaxItemNum = 300;
    static inline int haveMaxOrbNum = 300;
    static inline int haveItemNum = 0;
    static inline int haveOrbNum = 0;
    static inline std::array<int, 2> allSellNum{};  // what the last bulk sale paid, by material
    static inline int itemLoopCount = 110000;       // the floor at which the drop tables start over
    static inline int maxLevel = 99;
    static inline int getUnitID = 0;                            // the unit just recruited
    static inline std::array<int, 5> haveUnitReartyCount{};     // [rarity]: units owned
    static inline std::array<int, 5> haveUnitReartyMaxCount{};  // [rarity]: units that exist
};
