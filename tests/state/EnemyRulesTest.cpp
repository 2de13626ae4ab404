/*
 * Checks which enemy appears and how strong it is in the tower, the arena, the challenges and the
 * vault. The mode flags and areaID in GlobalParam choose the tables, the level follows from them
 * and from the saved progress, and the stats follow from level and enemy. GetEnemyID and
 * GetEnemyData return their results through GlobalParam, while GetEnemyEncountList fills the
 * shared enemyEncountList. Since flags last for the rest of a test, one mode is switched off
 * before another is tried.
 */
#include "StarterSave.h"
#include "data/EnemyData.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/Upgrade.h"
#include "state/rules/EnemyDataBuilder.h"

namespace {

using EnemyRules = StarterSave;
using namespace GetState;
using namespace EnemyDataBuilder;
using G = GlobalParam;

// The table keeps levels in hundredths. Row 171 is the base from which later floors grow, so floor
// 172 is expected at 1.0225 times this.
float TopLevel() {
    return static_cast<float>(GameData::AreaData[171][AreaCol::Level]) / 100;
}

TEST_F(EnemyRules, TowerLevels) {
    // With 5 as the last cleared floor, floor 6 is new and the lower ones in the table are
    // replays.
    Prefs::SetInt(Key::LastClearArea, 5);
    const struct {
        int floor;
        bool boss;
        float level;
    } cases[] = {{0, false, 0},
                 {1, false, 0},
                 {5, false, 4},
                 {6, false, 6},
                 {3, true, 2},
                 {4, true, 4},
                 {171, false, TopLevel()},
                 {172, false, TopLevel() * 1.0225f}};
    for (const auto& [floor, boss, level] : cases) {
        G::areaID = floor;
        G::bossFlg = boss;
        EXPECT_FLOAT_EQ(GetEnemyLEvel(), level) << floor;
    }
}

TEST_F(EnemyRules, ChallengeAndArenaLevels) {
    G::charengeDungeonFlg = true;
    const struct {
        int day, position;
        float level;
    } cases[] = {{4, 0, 0}, {10, 2, 7.5f}, {181, 0, TopLevel()}, {179, 1, TopLevel() * 1.035f}};
    for (const auto& [day, position, level] : cases) {
        Prefs::SetInt(Key::CharengeDungeonLevel, day);
        G::charengeDungeonPos = position;
        EXPECT_FLOAT_EQ(GetEnemyLEvel(), level) << day;
    }

    // Arena levels come from rank and round, so the challenge flag must be off before they are
    // set.
    G::charengeDungeonFlg = false;
    G::togijyouFlg = true;
    G::togijyouRankID = 4;
    G::togijyouRoundNum = 1;
    EXPECT_EQ(GetEnemyLEvel(), 13);
}

TEST_F(EnemyRules, StatsGrowWithTheLevel) {
    // The base loses its hundredths before the growth is added: enemy 1 at level 10 has attack
    // (5 + 52.5) x 1.7 = 97.75, not 5.25 x 11 x 1.7 = 98.2. Enemy 17 on floor 12, replayed, is at level 12.9.
    Prefs::SetInt(Key::LastClearArea, 12);
    // Must be set before the array, because the second row calls GetEnemyLEvel while it is being
    // initialised.
    G::areaID = 12;
    const struct {
        float level;
        int enemy;
        int64_t hp, atk, def;
    } cases[] = {{10, 1, 1086, 97, 83}, {GetEnemyLEvel(), 17, 1344, 150, 124}};
    for (const auto& [level, enemy, hp, atk, def] : cases) {
        EXPECT_EQ(GetEnemyHP(level, enemy), hp) << enemy;
        EXPECT_EQ(GetEnemyATK(level, enemy), atk) << enemy;
        EXPECT_EQ(GetEnemyDEF(level, enemy), def) << enemy;
    }
    G::bossFlg = true;
    // A boss has 3.5 times the HP of the same enemy: 1086 x 3.5 = 3801.
    EXPECT_EQ(GetEnemyHP(10, 1), 3801);
    Prefs::SetInt(Key::MusouPower(Upgrade::EnemyAtkCut), 5);
    EXPECT_EQ(GetEnemyATK(10, 1), 73);
}

// The enemy is fixed and is a boss throughout, so the floor alone changes the results. Equal
// values are allowed, but a drop stops the test at its first floor.
TEST_F(EnemyRules, NoFloorIsEverEasierThanALowerOne) {
    G::bossFlg = true;
    G::enemyID = 0;
    int64_t lowerHp = 0;
    int64_t lowerGold = 0;
    // The rules read areaID directly, so it serves as the loop variable. The step widens with
    // height, by 1 below floor 50, by 2 from 50 and by 3 from 100, which keeps the long climb
    // short.
    for (G::areaID = 1; G::areaID < Saved::kHighestFloor; G::areaID += 1 + G::areaID / 50) {
        GetEnemyData();
        ASSERT_GE(G::EnemyMaxHP, lowerHp) << G::areaID;
        ASSERT_GE(GetCoinValue(5), lowerGold) << G::areaID;
        lowerHp = G::EnemyMaxHP;
        lowerGold = GetCoinValue(5);
    }
}

TEST_F(EnemyRules, BossesComeFromTheTables) {
    // GetEnemyID leaves its choice in GlobalParam, so the helper reads it from there right after
    // the call.
    const auto bossOf = [](int area) {
        G::areaID = area;
        GetEnemyID(true);
        return G::enemyID;
    };
    EXPECT_EQ(bossOf(1), 30);
    EXPECT_EQ(bossOf(172), 20);
    // Floors 172 and 344 have the same boss, as the order of bosses repeats after 172 floors.
    EXPECT_EQ(bossOf(344), 20);

    G::togijyouFlg = true;
    EXPECT_EQ(bossOf(0), 10);
    G::togijyouRankID = G::togijyouRoundNum = 1;
    EXPECT_EQ(bossOf(3), 21);

    G::togijyouFlg = false;
    G::charengeDungeonFlg = true;
    EXPECT_EQ(bossOf(1), 32);
}

// The fields of the previous enemy are filled with 9 or set to true first. If GetEnemyData left
// one of them alone, the new enemy would start broken or with a skill already charged.
TEST_F(EnemyRules, ANewEnemyIsBuiltWhole) {
    G::enemyID = 1;
    G::bossFlg = G::enemyBreakFlg = G::charengeDungeonFlg = true;
    G::EnemyVariier = G::breakEndCount = G::EnemyAddSkillChageCount = 9;
    G::leaderSkillParam[LeaderSkillType::SlowEnemy] = 2;
    G::areaID = 4;  // half as much HP again
    Prefs::SetInt(Key::CharengeDungeonLevel, 140);
    GetEnemyData();

    // GetEnemyHP doesn't include the challenge's extra half, so the ratio shows it by itself. The
    // tolerance covers the fraction lost in whole numbers.
    const auto plainHp = static_cast<double>(GetEnemyHP(GetEnemyLEvel(), 1));
    EXPECT_NEAR(static_cast<double>(G::EnemyMaxHP) / plainHp, 1.5, 1e-6);
    EXPECT_EQ(G::EnemyHP, G::EnemyMaxHP);
    EXPECT_EQ(G::nowBreakPt, 1650);
    EXPECT_EQ(G::enemyAttackTurn, 8);
    EXPECT_EQ(G::enemySkillChageNum, PlayerData::SkillDatas[127][SkillCol::Charge]);
    EXPECT_FALSE(G::enemyBreakFlg || G::EnemyVariier || G::breakEndCount || G::EnemyAddSkillChageCount);
}

// Drawn as a boss or not, the enemy is the same: number 65 with 20 HP and no attack or defence.
TEST_F(EnemyRules, TheVaultHoldsOneHarmlessEnemy) {
    G::ferverDungeonFlg = true;
    for (const bool boss : {false, true}) {
        GetEnemyID(boss);
        EXPECT_EQ(std::tuple(G::enemyID, G::EnemyHP, G::EnemyATK, G::EnemyDEF), std::tuple(65, 20, 0, 0));
    }
}

TEST_F(EnemyRules, TheDrawTakesTheFirstEnemyWhoseTotalReachesTheRoll) {
    G::charengeDungeonFlg = true;
    G::areaID = 2;  // 31, 11 and 21, each of weight 100
    // The running totals are 100, 200 and 300. A roll of exactly 100 still belongs to enemy 31,
    // and 101 is the first that goes to 11.
    const std::pair<double, int> cases[] = {{0, 31}, {100, 31}, {101, 11}, {200, 11}, {201, 21}, {299, 21}};
    for (const auto& [roll, enemy] : cases) {
        Random::Script({roll});
        EXPECT_EQ(GetNoarmalEnemyID(), enemy) << roll;
    }
    // Still three after six draws: the list is built afresh for a draw and not added to.
    EXPECT_EQ(enemyEncountList.size(), 3u);
}

TEST_F(EnemyRules, AnEnemyIsMetForAFewFloorsAfterItsFirst) {
    const auto weightOf = [](int enemy) {
        for (const auto& candidate : enemyEncountList) {
            if (candidate.itemID == enemy) return candidate.dropPar;
        }
        // An enemy that isn't in the list counts as weight 0, which is how the cases below express
        // that it can't be met.
        return 0;
    };
    // Enemy 1 shows the whole course: it enters at floor 15 with 350, rises to 700 and then 1000
    // by floor 17, stays there through 19, and from 20 loses 200 a floor until it is gone at 24.
    const struct {
        int floor, enemy, weight;
    } cases[] = {{0, 0, 1000},  {0, 10, 500}, {3, 0, 1000}, {3, 10, 1000}, {3, 20, 0},
                 {4, 20, 350},  {14, 1, 0},   {15, 1, 350}, {16, 1, 700},  {17, 1, 1000},
                 {19, 1, 1000}, {20, 1, 800}, {23, 1, 200}, {24, 1, 0},    {174, 10, 500}};
    for (const auto& [floor, enemy, weight] : cases) {
        GetEnemyEncountList(floor);
        EXPECT_EQ(weightOf(enemy), weight) << floor << " " << enemy;
    }
    GetEnemyEncountList(0);
    EXPECT_EQ(enemyEncountList.size(), 2u);
    // The last entry's running total is the sum of all weights, here 1000 + 500, and so the upper
    // end of the roll.
    EXPECT_EQ(enemyEncountList.back().totalDropPar, 1500);
}

TEST_F(EnemyRules, EveryFloorAndChallengeHasEnemies) {
    // Runs past row 171, so floors beyond the level table must find enemies too.
    for (int floor = 0; floor <= 174; ++floor) {
        GetEnemyEncountList(floor);
        EXPECT_GE(enemyEncountList.size(), 2u) << floor;
    }
    G::charengeDungeonFlg = true;
    for (int dungeon = 0; dungeon < GameData::CharangeDungeonData.Rows(); ++dungeon) {
        GetEnemyEncountList(dungeon);
        EXPECT_FALSE(enemyEncountList.empty()) << dungeon;
    }
}

// farstFlg marks whether the saved enemy has been dealt with. It lives outside the save, so it is
// set to false by hand before each resumed run; the second call then draws as usual.
TEST_F(EnemyRules, AResumedRunMeetsItsSavedEnemyOnce) {
    constexpr int kSaved = 100;
    Saved::SetFlag(Key::LoadGameDataFlg);
    Prefs::SetInt(Key::EnemyID, kSaved);
    farstFlg = false;
    EXPECT_EQ(GetNoarmalEnemyID(), kSaved);
    EXPECT_NE(GetNoarmalEnemyID(), kSaved);

    Prefs::SetInt(Key::EnemyID, 5000);
    farstFlg = false;
    // A saved number that isn't in the enemy table must not be used; the enemy that comes instead
    // has to exist.
    EXPECT_TRUE(EnemyData::EnemyDatas.Has(GetNoarmalEnemyID()));
}

}  // namespace
