/*
 * Holds the skill table to the rules that its readers rely on. Small helpers say what a skill type
 * implies: which columns hold object ids, whether it acts at once, and which status it inflicts.
 * The tests compare the rows with those answers, then follow the units' and the enemies'
 * references into the same table. A new skill type has to be entered in the helpers first, since
 * they treat an unlisted type as a lasting one without objects or status.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/EnemyData.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"

namespace {

using namespace SkillType;
using PlayerData::SkillDatas;
using Skill = Row<int, SkillCol>;

// An empty list means that the row gets no object check, so a type that stores object ids passes
// unchecked until it is listed here.
std::vector<SkillCol> ObjectColumns(int type) {
    switch (type) {
        case DropObjects: return {SkillCol::Value3};
        case ExchangeObjects: return {SkillCol::Value2, SkillCol::Value3};
        case ConvertAll: return {SkillCol::Value, SkillCol::Value2};
        case ConvertCoins:
        case ConvertPotions:
        case RemoveObjects:
        case ConvertHarmful:
        case ConsumeAttack:
        case GutterDrop:
        case GuardAndDrop:
        case DropOnCatch:
        case AttackAndDrop:
        case DropOnSkill: return {SkillCol::Value2};
        default: return {};
    }
}

// These act once. The end of a duration would take back a value that they never added.
bool ActsAtOnce(int type) {
    static const std::set<int> kTypes = {
        DropObjects,     DelayAttack,    GroupAttack,   Attack,        Sacrifice,    ConvertCoins,   Heal,
        DelaySkills,     ConvertPotions, RemoveObjects, DrainAttack,   ExtendSkills, Barrier,        ConvertHarmful,
        ExchangeObjects, ConsumeAttack,  SpecialObject, AttackAndDrop, DrainBurst,   CoinsToBarrier, ConvertAll};
    return kTypes.contains(type);
}

// Attack keeps its status in Value3 because its other columns serve the blow; that cell may itself
// be kNone, for an attack without a status.
int InflictedStatus(const Skill& skill) {
    switch (skill[SkillCol::Type]) {
        case InflictStatus:
        case StatusOnSkill: return skill[SkillCol::Value];
        case Attack: return skill[SkillCol::Value3];
        default: return kNone;
    }
}

// Better in some way and worse in none.
bool Improves(const Skill& next, const Skill& previous) {
    // A shorter charge counts as better, while in the other columns more is better. Going from
    // Value 100 to 120 at the same charge passes; the same gain with a charge raised from 10 to 12
    // fails at the return, and so do two equal rows.
    bool better = next[SkillCol::Charge] < previous[SkillCol::Charge];
    for (const SkillCol column : {SkillCol::Value, SkillCol::Value2, SkillCol::Value3, SkillCol::Duration}) {
        if (next[column] < previous[column]) return false;
        better = better || next[column] > previous[column];
    }
    return better && next[SkillCol::Charge] <= previous[SkillCol::Charge];
}

TEST(SkillTable, EveryRowHoldsWhatItsTypeNeeds) {
    for (int row = 0; row < SkillDatas.Rows(); ++row) {
        SCOPED_TRACE(row);
        const Skill& skill = SkillDatas[row];
        const int type = skill[SkillCol::Type];
        for (const SkillCol column : ObjectColumns(type)) EXPECT_TRUE(GameData::CoinData.Has(skill[column]));
        EXPECT_EQ(skill[SkillCol::DurationMode] == DurationMode::Instant, ActsAtOnce(type));
        // A duration belongs to lasting skills and to instant ones that leave a status behind. An
        // Attack with Value3 at kNone must therefore have none, while one that inflicts a status
        // must have one.
        EXPECT_EQ(skill[SkillCol::Duration] > 0, !ActsAtOnce(type) || InflictedStatus(skill) != kNone);
        EXPECT_LT(InflictedStatus(skill), Status::Count);
        EXPECT_GT(skill[SkillCol::Charge], 0);
        EXPECT_GT(skill[SkillCol::ChargeGrowth], 0);
    }
}

TEST(SkillTable, EachLevelOfAUnitSkillBeatsTheLast) {
    for (const auto& unit : PlayerData::UnitDatas) {
        for (int level = 1; level < PlayerData::kSkillLevels; ++level) {
            // The unit stores the row of its first level, and the other levels follow directly.
            // With 40 stored, level 1 compares row 41 with row 40.
            const int row = unit[UnitCol::Skill] + level;
            SCOPED_TRACE(row);
            const Skill& skill = SkillDatas[row];
            EXPECT_EQ(skill[SkillCol::Type], SkillDatas[row - 1][SkillCol::Type]);
            EXPECT_EQ(skill[SkillCol::DurationMode], SkillDatas[row - 1][SkillCol::DurationMode]);
            EXPECT_TRUE(Improves(skill, SkillDatas[row - 1]));
        }
    }
}

TEST(SkillTable, AnEnemySkillEndsBeforeItIsChargedAgainAndNeverHelpsTheParty) {
    for (int enemy = 0; enemy < EnemyData::EnemyDatas.Rows(); ++enemy) {
        SCOPED_TRACE(enemy);
        const int row = EnemyData::EnemyDatas[enemy][EnemyCol::Skill];
        // Checks both directions: kFeverEnemy has no skill, and every other enemy has one. The
        // skip below is needed because indexing a table with kNone ends the process.
        EXPECT_EQ(row == kNone, enemy == EnemyData::kFeverEnemy);
        if (row == kNone) continue;
        const Skill& skill = SkillDatas[row];
        EXPECT_GT(skill[SkillCol::Charge], skill[SkillCol::Duration]);

        const int type = skill[SkillCol::Type];
        // With a positive Value these types would favour the party, so an enemy may carry them
        // only with the sign turned round.
        if (type == HealPerCatch || type == HealChange || type == HpPerShot || type == ExtendSkills) {
            EXPECT_LT(skill[SkillCol::Value], 0);
        }
        if (type == DropObjects) {
            EXPECT_EQ(GameData::CoinData[skill[SkillCol::Value3]][CoinCol::Harmful], 1);
        }
    }
}

}  // namespace
