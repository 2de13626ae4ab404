#include <cmath>
#include <set>

#include "battle/CombatScene.h"
#include "data/ids/SkillType.h"

namespace {

using GP = GlobalParam;

// All that a skill may keep changed for as long as it lasts.
struct Lasting {
    GP::Matrix<int, 62, 2> grid = GP::DoSkillParam;
    std::array<int64_t, GP::kPartySize> atk = GP::PlayerTotalAddATK;
    int64_t def = GP::PlayerTotalAddDEF;
    int64_t enemyAtk = GP::EnemyAddATK;
    int64_t enemyDef = GP::EnemyAddDEF;
    int cut = GP::damageCutNum;
    int enemyCut = GP::enemyDamageCutNum;
    bool zone = Hub().criticalZone->IsActive();
    bool fog = Hub().pusherFog->IsActive();
    Vec3 shelf = Hub().baseObj->scale;

    bool operator==(const Lasting&) const = default;
};

class SkillRows : public CombatScene {
protected:
    // Lets the fighter's running skill run out, by shots or by seconds.
    void RunOut(int fighter) {
        const SkillControoler::Timer timer = Skills().activeSkillTme[fighter];
        if (timer.left <= 0) return;
        if (timer.countsShots) {
            for (int shot = 0; shot < static_cast<int>(std::ceil(timer.left)); ++shot) Skills().SkillChageCountMainus();
        } else {
            Seconds(timer.left + 0.25f);
        }
    }

    // A fresh start for each row: nobody hurt, nothing pending, no skill running.
    static void Refresh() {
        GP::nextStep = STEP::NONE;
        GP::PlayerHP = GP::PlayerMaxHP;
        GP::EnemyHP = GP::EnemyMaxHP;
        GP::PlayerVariier = GP::EnemyVariier = 0;
        GP::jyoutaiijyou = {};
    }

    // Casts the skill and lets it end. Returns whether it was running in between.
    void CastAndRunOut(int fighter, int skill) {
        Refresh();
        const Lasting before;
        Skills().DoSkill(fighter);
        const bool timed = Skills().activeSkillTme[fighter].left > 0;
        const int type = PlayerData::SkillDatas[skill][SkillCol::Type];
        // Walls are the field's to show, and a value of 0 leaves only the record that other rules look for.
        if (timed && type != SkillType::Walls && PlayerData::SkillDatas[skill][SkillCol::Value] != 0) {
            EXPECT_NE(Lasting(), before) << "row " << skill << " changes nothing";
        }
        EXPECT_EQ(timed, Marks(fighter).ShowsSkillTime()) << "row " << skill;
        RunOut(fighter);
        EXPECT_EQ(Lasting(), before) << "row " << skill << " is not taken back";
        EXPECT_FALSE(Skills().HasActiveSkill(fighter)) << "row " << skill;
        EXPECT_FALSE(Marks(fighter).ShowsSkillTime()) << "row " << skill;
        EXPECT_EQ(GP::activeSkillValue[fighter], (std::array<int, 2>{0, 0})) << "row " << skill;
    }
};

TEST_F(SkillRows, EverySkillActsFromItsSideAndIsTakenBackAtItsEnd) {
    std::set<int> fired;
    for (int unit = 0; unit < PlayerData::kUnitCount; ++unit) {
        for (int level = 0; level < PlayerData::kSkillLevels; ++level) {
            const int skill = PlayerData::UnitDatas[unit][UnitCol::Skill] + level;
            GP::PartyUnitID[0] = unit;
            GP::BattleSkillID[0] = skill;
            CastAndRunOut(0, skill);
            fired.insert(skill);
        }
    }
    for (int enemy = 0; enemy < EnemyData::EnemyDatas.Rows(); ++enemy) {
        const int skill = EnemyData::EnemyDatas[enemy][EnemyCol::Skill];
        if (skill == kNone || fired.contains(skill)) continue;
        SetUpEnemy(skill);
        CastAndRunOut(GP::kEnemySlot, skill);
        fired.insert(skill);
    }
    EXPECT_GE(fired.size(), 200u);
}

}  // namespace
