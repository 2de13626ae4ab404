/*
 * Sets up both sides of a fight for tests that call the combat code directly. SetUp clears the
 * globals and the save, creates the hub, builds the combatants into it, and then writes the
 * numbers of both sides into GlobalParam. Nothing here takes up GlobalParam::nextStep, so a test
 * can read which step a blow asked for. The accessors at the end reach the built parts through
 * hub_ and are valid once SetUp has built them.
 */
#pragma once

#include "battle/combat/BattleFanction.h"
#include "battle/combat/Combatants.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/FighterMarks.h"
#include "battle/skills/SkillControoler.h"
#include "data/EnemyData.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "state/GlobalParam.h"
#include "state/TimeHold.h"
#include "state/hub/CallSinglton.h"
#include "support/SceneTest.h"

// The two sides of a fight on an empty HUD, without the field or the step machine: a party of five against an
// enemy that cannot fall by accident. Tests change what they are about.
class CombatScene : public SceneTest {
protected:
    static constexpr int64_t kPartyHp = 100'000;
    // Far above any ordinary blow and beyond 32 bits, so HP has to be handled as int64_t.
    static constexpr int64_t kEnemyHp = 1'000'000'000'000;
    // Unit ids by slot. The first is the leader, whose leader skill the party gets.
    static constexpr std::array<int, GlobalParam::kPartySize> kParty{4, 28, 14, 0, 1};

    void SetUp() override {
        GlobalParam::Reset();
        Prefs::DeleteAll();
        GameObject& hubObject = GameObject::Create("Hub");
        hub_ = &hubObject.Add<SettingManerger>();
        // Registered before the combatants are built, so that code looking up the hub from then on
        // finds this one.
        CallSinglton::setting = hub_;
        GameObject& canvas = ui::Canvas::Create("Hud");
        HudLayout::Regions regions{canvas.AddChild(Box::Fill()), canvas.AddChild(Box::Fill()),
                                   canvas.AddChild(Box::Fill()), canvas.AddChild(Box::Fill()),
                                   canvas.AddChild(Box::Fill())};
        // These two belong to the field, which is not built here, so plain inactive objects take
        // their place.
        for (auto* object : {&hub_->criticalZone, &hub_->pusherFog}) {
            GameObject& part = GameObject::Create();
            part.SetActive(false);
            *object = part;
        }
        hub_->baseObj = GameObject::Create("Shelf");
        BuildCombatants(*hub_, regions);
        SetUpParty();
        SetUpEnemy(kNone);
        GlobalParam::gameSpeed = 1;
        GlobalParam::nowStep = STEP::GAME;
        // Left empty, so that a step found here later was requested by the test's own actions.
        GlobalParam::nextStep = STEP::NONE;
        TimeHold::Reset();
        Skills().SetSkillChageCount();
        for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) Panel(slot).ShowWindow(kParty[slot]);
        // Runs after the save was wiped and before the first frame. A derived test that wrote its
        // Prefs earlier than SetUp would lose them.
        BeforeStart();
        Frames();
    }

    // What the save holds when the panels start.
    virtual void BeforeStart() {}

    void TearDown() override {
        // The scene goes first, and the time holds and globals it used are cleared after it, so
        // that the next test inherits nothing.
        SceneTest::TearDown();
        TimeHold::Reset();
        GlobalParam::Reset();
    }

    static void SetUpParty() {
        using GP = GlobalParam;
        GP::playerNum = GP::kPartySize;
        for (int slot = 0; slot < GP::kPartySize; ++slot) {
            const int unit = kParty[static_cast<size_t>(slot)];
            GP::PartyUnitID[slot] = unit;
            GP::PlayerATK[slot] = 1000;
            // Weapon and skill follow from the unit table, while attack, HP and defence are round
            // numbers that make results easy to work out.
            GP::weaponID[slot] = PlayerData::UnitDatas[unit][UnitCol::Weapon];
            GP::BattleSkillID[slot] = PlayerData::UnitDatas[unit][UnitCol::Skill];
        }
        GP::PlayerMaxHP = GP::PlayerHP = kPartyHp;
        GP::PlayerDEF = 500;
        GP::leaderSkillId = PlayerData::UnitDatas[kParty[0]][UnitCol::LeaderSkill];
    }

    // An enemy with that skill, or with none.
    static void SetUpEnemy(int skill) {
        using GP = GlobalParam;
        GP::enemyID = EnemyWith(skill);
        GP::EnemyMaxHP = GP::EnemyHP = kEnemyHp;
        GP::EnemyATK = 800;
        GP::EnemyDEF = 100;
        GP::maxBreakPt = GP::nowBreakPt = 100;
        GP::enemyMaxAttackTurn = GP::enemyAttackTurn = 3;
        // An enemy with a skill gets a charge of 5; one without gets kNone, so that it has nothing
        // to charge.
        GP::enemySkillChageNum = skill == kNone ? kNone : 5;
    }

    // Returns the first enemy in the table with this skill; kNone finds the first that has no
    // skill. If no row matches, the result is kNone, which is not a row, so ask for a skill that
    // some enemy has.
    static int EnemyWith(int skill) {
        for (int enemy = 0; enemy < EnemyData::EnemyDatas.Rows(); ++enemy) {
            if (EnemyData::EnemyDatas[enemy][EnemyCol::Skill] == skill) return enemy;
        }
        return kNone;
    }

    SkillControoler& Skills() const { return *hub_->skillControoler; }
    BattleFanction& Battle() const { return *hub_->battleFanction; }
    CharaWindow& Panel(int slot) const { return *hub_->charaWindow[static_cast<size_t>(slot)]; }
    // Takes a party slot or GlobalParam::kEnemySlot.
    FighterMarks& Marks(int fighter) const { return *Skills().marks[static_cast<size_t>(fighter)]; }

    SettingManerger* hub_ = nullptr;
};
