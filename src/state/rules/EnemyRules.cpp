#include "state/rules/EnemyRules.h"

#include <algorithm>
#include <cmath>

#include "data/EnemyData.h"
#include "data/ids/Upgrade.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"
#include "state/rules/RunGround.h"

namespace GetState {
namespace {

constexpr float enemyParamUpKeisuu = 0.07f;  // every level multiplies all stats by this much more
constexpr double kHpFactor = 11.2;
constexpr double kBossExtraHp = 2.5;
constexpr float kChallengeGrowth = 1.035f;
constexpr float kChallengeBossLevels = 1.01f;
constexpr float kTowerGrowth = 1.0225f;
constexpr int kLastGentleFloor = 3;     // up to here a boss is of its floor's level
constexpr float kHighestLevel = 1e15f;  // keeps infinity out of the formulas

// Past the table the level grows by `growth` a floor, counted from the floor `from`.
float FloorLevel(int floor, float growth, int from) {
    const auto& floors = GameData::AreaData;
    auto hundredths = static_cast<float>(floors[std::min(floor, floors.Rows() - 1)][AreaCol::Level]);
    if (!floors.Has(floor)) hundredths *= std::pow(growth, static_cast<float>(floor - from));
    return std::min(hundredths / 100, kHighestLevel);
}

float ChallengeLevel() {
    const float level = FloorLevel(RunGround::ChallengeFloor(), kChallengeGrowth, GameData::AreaData.Rows());
    return GlobalParam::bossFlg ? level + kChallengeBossLevels : level;
}

float TowerLevel() {
    const int floor = RunGround::Floor();
    const bool replayed = floor <= Saved::LastClearArea();
    const float level =
        FloorLevel(replayed ? std::max(floor - 1, 0) : floor, kTowerGrowth, GameData::AreaData.Rows() - 1);
    return GlobalParam::bossFlg && floor > kLastGentleFloor ? level + 1 : level;
}

int64_t StatAtLevel(float level, int enemyID, EnemyCol base, EnemyCol growth) {
    const auto& enemy = EnemyData::EnemyDatas[enemyID];
    const float grown = static_cast<float>(enemy[growth]) * level;
    const float factor = enemyParamUpKeisuu * level + 1;
    // The base drops its hundredths; only the growth keeps its fraction.
    return ToInt64((enemy[base] / 100 + grown / 100.0) * factor);
}

}  // namespace

float GetEnemyLEvel() {
    if (GlobalParam::charengeDungeonFlg) return ChallengeLevel();
    if (GlobalParam::ferverDungeonFlg) return 0;
    if (!GlobalParam::togijyouFlg) return TowerLevel();
    return static_cast<float>(RunGround::ArenaRank().At(ArenaCol::EnemyLevel, RunGround::ArenaRound()));
}

int64_t GetEnemyHP(float level, int EnemyID) {
    const int64_t hp = Scale(StatAtLevel(level, EnemyID, EnemyCol::Hp, EnemyCol::HpGrowth), kHpFactor);
    return GlobalParam::bossFlg ? SatAdd(hp, Scale(hp, kBossExtraHp)) : hp;
}

int64_t GetEnemyATK(float level, int EnemyID) {
    const int64_t atk = StatAtLevel(level, EnemyID, EnemyCol::Atk, EnemyCol::AtkGrowth);
    return Discounted(atk, Saved::UpgradeEffect(Upgrade::EnemyAtkCut));
}

int64_t GetEnemyDEF(float level, int EnemyID) {
    return StatAtLevel(level, EnemyID, EnemyCol::Def, EnemyCol::DefGrowth);
}

}  // namespace GetState
