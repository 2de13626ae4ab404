/*
 * Chooses the enemy of a room and writes its stats, break gauge and turn counters into
 * GlobalParam. GetEnemyID takes a boss, keeps the enemy already loaded or has GetNoarmalEnemyID
 * draw one, and then GetEnemyData builds whichever enemyID stands. An ordinary draw refills
 * enemyEncountList and compares one roll with the running totals in it. A resumed run relies on
 * loadDataFlg and farstFlg, which are used up as they are read, so the saved enemy is not handed
 * out twice.
 */
#include "state/rules/EnemyDataBuilder.h"

#include <algorithm>
#include <utility>

#include "data/EnemyData.h"
#include "data/PlayerData.h"
#include "data/ids/ChallengeRule.h"
#include "data/ids/LeaderSkillType.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/loot/DropCurve.h"
#include "state/rules/EnemyRules.h"
#include "state/rules/RunGround.h"

namespace EnemyDataBuilder {
namespace {

constexpr int kEncounterCycle = 174;  // floors, after which the ordinary enemies come round again
constexpr float kBossBreakFactor = 2.5f;
constexpr int kVaultEnemyHp = 20;

// Past the table the bosses start over: with 100 rows, floor 103 has the boss of row 3.
int FloorBoss() {
    return GameData::AreaData[RunGround::Floor() % GameData::AreaData.Rows()][AreaCol::Boss];
}

int Boss() {
    if (GlobalParam::charengeDungeonFlg) return RunGround::Challenge()[ChallengeCol::Boss];
    if (GlobalParam::togijyouFlg) {
        const int boss = RunGround::ArenaRank().At(ArenaCol::Boss, RunGround::ArenaRound());
        // An arena round without a boss of its own borrows the floor's.
        return boss != kNone ? boss : FloorBoss();
    }
    return GlobalParam::ferverDungeonFlg ? EnemyData::kFeverEnemy : FloorBoss();
}

// Keeps a running total for the draw: weights 30, 50 and 20 are stored with totals 30, 80 and 100.
// Entries must therefore be added in order and not rearranged afterwards.
void AddCandidate(int enemy, int weight) {
    const int before = enemyEncountList.empty() ? 0 : enemyEncountList.back().totalDropPar;
    enemyEncountList.push_back({enemy, weight, before + weight});
}

void AddFloorEnemies(int floor) {
    for (const auto& row : EnemyData::EnemyEncountDatas) {
        if (row[EncounterCol::Group] != GlobalParam::areaType) continue;
        const int weight = DropCurve::FromRow(row).WeightAt(floor % kEncounterCycle);
        if (weight > 0) AddCandidate(row[EncounterCol::Id], weight);
    }
}

void AddChallengeEnemies(const Row<int, ChallengeCol>& dungeon) {
    // Apart from its special values, this column holds the floor whose enemies the dungeon
    // borrows.
    const int source = dungeon[ChallengeCol::Encounters];
    if (source != EncounterSource::OwnEnemies) {
        AddFloorEnemies(source == EncounterSource::LastClearedFloor ? Saved::LastClearArea() : source);
        return;
    }
    for (int i = 0; i < kChallengeEnemies; ++i) {
        const int enemy = dungeon.At(ChallengeCol::Enemy, i);
        if (enemy != kNone) AddCandidate(enemy, dungeon.At(ChallengeCol::EnemyWeight, i));
    }
}

// The enemy that a resumed run was facing; asked for again, kNone.
int TakeSavedEnemy() {
    // The exchange runs only for a resumed run, and it marks the enemy as taken even if the save
    // turns out to hold none.
    if (!Saved::Flag(Key::LoadGameDataFlg) || std::exchange(farstFlg, true)) return kNone;
    return Saved::Index(Key::EnemyID, EnemyData::EnemyDatas.Rows(), kNone);
}

void SetStats(int enemyID) {
    const float level = GetState::GetEnemyLEvel();
    int64_t hp = GetState::GetEnemyHP(level, enemyID);
    int64_t atk = GetState::GetEnemyATK(level, enemyID);
    int64_t def = GetState::GetEnemyDEF(level, enemyID);
    // The challenge's percentages work on finished stats, after the boss's extra HP. The vault
    // replaces the stats altogether: 20 HP at 1 damage a hit means 20 hits.
    if (GlobalParam::charengeDungeonFlg) {
        const auto& dungeon = RunGround::Challenge();
        hp = AddPercent(hp, dungeon[ChallengeCol::HpChange]);
        atk = AddPercent(atk, dungeon[ChallengeCol::AtkChange]);
        def = AddPercent(def, dungeon[ChallengeCol::DefChange]);
    } else if (GlobalParam::ferverDungeonFlg) {
        hp = kVaultEnemyHp;
        atk = def = 0;
    }
    GlobalParam::EnemyHP = GlobalParam::EnemyMaxHP = hp;
    GlobalParam::EnemyATK = atk;
    GlobalParam::EnemyDEF = def;
    GlobalParam::EnemyVariier = 0;
}

}  // namespace

void GetEnemyID(bool BossFlg) {
    // The exchange stands first so that the flag is cleared on each call, also when a boss is
    // picked or no enemy is loaded.
    const bool keepCurrent = std::exchange(GlobalParam::loadDataFlg, false) && GlobalParam::enemyID != kNone;
    if (BossFlg) {
        GlobalParam::enemyID = Boss();
    } else if (!keepCurrent) {
        const int drawn = GetNoarmalEnemyID();
        // A floor without candidates falls back to its boss, because GetEnemyData uses the ID as a
        // table row.
        GlobalParam::enemyID = drawn != kNone ? drawn : FloorBoss();
    }
    GetEnemyData();
}

int GetNoarmalEnemyID() {
    if (GlobalParam::ferverDungeonFlg) return EnemyData::kFeverEnemy;
    GetEnemyEncountList(RunGround::Floor());
    const int total = TotalWeight(enemyEncountList);
    // The roll comes before the saved enemy is looked for, so a random number is used up either
    // way.
    const int roll = Random::Range(0, total);
    if (const int saved = TakeSavedEnemy(); saved != kNone) return saved;

    for (const auto& candidate : enemyEncountList) {
        // The first total that reaches the roll wins: with totals 30, 80 and 100, a roll of 30
        // takes the first candidate and 31 the second. An empty list ends in kNone.
        if (candidate.totalDropPar < roll) continue;
        Log::Info("{} + {} + {} + {}", candidate.itemID, roll, candidate.totalDropPar, total);
        return candidate.itemID;
    }
    return kNone;
}

void GetEnemyEncountList(int areaID) {
    enemyEncountList.clear();
    // In a challenge the number is a row of the dungeon table; one outside it is treated as a
    // tower floor.
    if (GlobalParam::charengeDungeonFlg && GameData::CharangeDungeonData.Has(areaID)) {
        AddChallengeEnemies(GameData::CharangeDungeonData[areaID]);
    } else {
        AddFloorEnemies(areaID);
    }
}

// Builds the enemy that enemyID names without choosing one, so the ID must be valid by now.
// bossFlg must be set too, since it raises the HP and stretches the break gauge, from 40 points to
// 100.
void GetEnemyData() {
    const auto& enemy = EnemyData::EnemyDatas[GlobalParam::enemyID];
    SetStats(GlobalParam::enemyID);

    GlobalParam::maxBreakPt =
        static_cast<float>(enemy[EnemyCol::BreakPoints]) * (GlobalParam::bossFlg ? kBossBreakFactor : 1);
    GlobalParam::nowBreakPt = GlobalParam::maxBreakPt;
    GlobalParam::enemyBreakFlg = false;
    GlobalParam::breakEndCount = 0;

    // The leader's extra turns are read once, here, so the leader skill has to be set before the
    // enemy is built.
    GlobalParam::enemyMaxAttackTurn =
        enemy[EnemyCol::AttackTurns] + GlobalParam::leaderSkillParam[LeaderSkillType::SlowEnemy];
    GlobalParam::enemyAttackTurn = GlobalParam::enemyMaxAttackTurn;
    const int skill = enemy[EnemyCol::Skill];
    GlobalParam::enemySkillChageNum = skill == kNone ? kNone : PlayerData::SkillDatas[skill][SkillCol::Charge];
    GlobalParam::EnemyAddSkillChageCount = 0;
}

}  // namespace EnemyDataBuilder
