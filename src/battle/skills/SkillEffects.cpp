// What a skill does when its cut-in ends, by its type.
#include <algorithm>
#include <cmath>
#include <map>

#include "battle/combat/BattleFanction.h"
#include "battle/combat/Fighting.h"
#include "battle/hud/GameView.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/SkillCast.h"
#include "data/EnemyData.h"
#include "data/ids/Element.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/SkillType.h"
#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "field/shooter/CoinShoter.h"
#include "platform/core/Random.h"
#include "state/Arithmetic.h"

using GP = GlobalParam;
using namespace SkillType;

namespace {

// The scene may lack the object, in which case nothing is shown.
void ShowIf(Handle<GameObject> object, bool shown) {
    if (GameObject* target = object) target->SetActive(shown);
}

// Adds a percentage of the side's maximum HP, and the barrier never grows past that maximum: with
// 1000 HP and a barrier of 900, 20 percent would make 1100 and is held at 1000. Nothing is
// recorded, so the gain does not end with a duration.
void ChangeBarrier(const SkillCast& cast) {
    const int percent = cast[SkillCol::Value];
    if (cast.ByParty()) {
        GP::PlayerVariier =
            std::min(GP::PlayerMaxHP, SatAdd(GP::PlayerVariier, ExactPercent(GP::PlayerMaxHP, percent)));
    } else {
        GP::EnemyVariier = std::min(GP::EnemyMaxHP, SatAdd(GP::EnemyVariier, ExactPercent(GP::EnemyMaxHP, percent)));
    }
}

void HealSide(const SkillCast& cast) {
    SkillControoler& engine = cast.engine;
    if (!cast.ByParty()) return cast.Battle().DoHeal(false, ExactPercent(GP::EnemyMaxHP, cast[SkillCol::Value]), true);
    // With Value2 at 1 the heal also ends the enemy's running skill, and does so first, so that
    // skill is no longer in force when the healing is done.
    if (cast[SkillCol::Value2] == 1 && engine.HasActiveSkill(GP::kEnemySlot)) {
        engine.activeSkillTme[GP::kEnemySlot].left = 0;
        engine.OffSkillParam(GP::kEnemySlot);
    }
    cast.Battle().DoHeal(true, ExactPercent(GP::PlayerMaxHP, cast[SkillCol::Value]), true);
}

void ExtendRunning(const SkillCast& cast) {
    SkillControoler& engine = cast.engine;
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        SkillControoler::Timer& timer = engine.activeSkillTme[static_cast<size_t>(slot)];
        // Slots without a running timer are passed over; their record holds no skill whose time
        // could be changed.
        if (GP::PartyUnitID[static_cast<size_t>(slot)] == kNone || timer.left <= 0) continue;
        auto& record = GP::activeSkillValue[static_cast<size_t>(slot)];
        // Reckoned from the duration in the table, not from what is left or from accessory
        // bonuses: a duration of 10 at 50 percent adds 5. A negative value shortens the skill.
        const int change =
            ToInt(static_cast<double>(PlayerData::SkillDatas[record[GP::kActiveSkillRow]][SkillCol::Duration]) *
                  cast[SkillCol::Value] / 100);
        timer.left += static_cast<float>(change);
        // The record's count moves by the same amount as the timer, so the two do not drift apart.
        // Both are changed before RunDown, which may end the skill.
        record[GP::kActiveSkillCount] += change;
        // Showing the new time, and ending what has none left, is the countdown's business.
        engine.RunDown(slot, 0);
    }
}

void GuardAndDropOn(const SkillCast& cast) {
    // One skill raises two totals, the grid cell and the damage cut of its side, so taking it back
    // means lowering both.
    GP::DoSkillParam[GuardAndDrop][static_cast<size_t>(cast.Side())] += cast[SkillCol::Value];
    (cast.ByParty() ? GP::damageCutNum : GP::enemyDamageCutNum) += cast[SkillCol::Value3];
    cast.Record();
}

void SetShelfDepth(const SkillCast& cast) {
    GameObject* shelf = Hub().baseObj;
    // The enemy changes the shelf only while it has its normal scale of 1; a party skill
    // multiplies whatever scale it finds. A refused change is not recorded either, as there is
    // nothing to take back.
    if (!shelf || (!cast.ByParty() && shelf->scale.x != 1)) return;
    // A value of 150 makes the shelf half as deep again, 50 halves it.
    shelf->scale.x *= static_cast<float>(cast[SkillCol::Value]) / 100.f;
    cast.Record();
}

// DoSkill asks this table first. A type found here bypasses the common grid, so an effect that
// lasts must call Record itself, and one that does not is over when the function returns.
const std::map<int, SkillEffect>& OwnRules() {
    static const std::map<int, SkillEffect> rules{
        {DelayAttack,
         [](const SkillCast& cast) {
             GP::enemyAttackTurn += cast[SkillCol::Value];
             if (GameView* view = Fighting::View()) view->ShowEnemyTurn();
         }},
        {InflictStatus,
         [](const SkillCast& cast) {
             // Duration means the turns of the status here, with Value2 as the chance. DoSkill
             // therefore starts no skill timer for this type.
             cast.engine.DoJyoutaiijyou(cast.ByParty(), cast[SkillCol::Value], cast[SkillCol::Duration],
                                        cast[SkillCol::Value2]);
             cast.engine.ShowJoutaiijyouEff(cast.ByParty(), cast[SkillCol::Value]);
         }},
        {CriticalZone,
         [](const SkillCast& cast) {
             ShowIf(Hub().criticalZone, true);
             cast.Record();
         }},
        {GroupAttack, [](const SkillCast& cast) { cast.Battle().StartSkillAttack(cast.ByParty(), cast.skillID, 0); }},
        {Attack,
         [](const SkillCast& cast) {
             cast.Battle().DoSkillAttack(cast.fighter, cast.skillID, cast[SkillCol::Value2], 0);
             if (const int status = cast[SkillCol::Value3]; status != kNone) {
                 // The status that comes with a blow is given a chance of 100, and its turns come
                 // from Duration.
                 cast.engine.DoJyoutaiijyou(cast.ByParty(), status, cast[SkillCol::Duration], 100);
                 cast.engine.ShowJoutaiijyouEff(cast.ByParty(), status);
             }
         }},
        {Walls,
         [](const SkillCast& cast) {
             cast.engine.RaiseWalls(cast[SkillCol::Value]);
             cast.Record();
             Fighting::Play(Sfx::SkillEffect);
         }},
        {AtkChange,
         [](const SkillCast& cast) {
             ChangeStats(cast.Row(), cast.ByParty(), 1);
             cast.Record();
         }},
        {DefChange,
         [](const SkillCast& cast) {
             ChangeStats(cast.Row(), cast.ByParty(), 1);
             cast.Record();
         }},
        {Heal, HealSide},
        {DelaySkills,
         [](const SkillCast& cast) {
             // Acts on the party's slots whoever casts it. Empty slots need no test, as AddCharge
             // ignores them.
             for (int slot = 0; slot < GP::kPartySize; ++slot) cast.engine.AddCharge(slot, cast[SkillCol::Value]);
         }},
        {ShelfDepth, SetShelfDepth},
        {Fog,
         [](const SkillCast& cast) {
             ShowIf(Hub().pusherFog, true);
             cast.Record();
         }},
        {CureStatus, [](const SkillCast&) { CoinShoter::JyoutaiijyouKeika(true); }},
        {Dispel,
         [](const SkillCast& cast) {
             // Aims at the enemy's skill whichever side casts it.
             cast.engine.activeSkillTme[GP::kEnemySlot].left = 0;
             cast.engine.OffSkillParam(GP::kEnemySlot);
         }},
        {DrainAttack,
         [](const SkillCast& cast) {
             // Recorded before the blow, because the drain is spent by the blow that it heals with
             // and must be in force when that blow is struck.
             cast.Record();
             cast.Battle().DoSkillAttack(cast.fighter, cast.skillID, cast[SkillCol::Value2], 0);
         }},
        {ExtendSkills, ExtendRunning},
        {GutterDrop,
         [](const SkillCast& cast) {
             GP::DoSkillParam[GutterDrop][static_cast<size_t>(cast.Side())] += cast.skillID;
             cast.Record();
         }},
        {GuardAndDrop, GuardAndDropOn},
        {Barrier, ChangeBarrier},
        {DrainBurst,
         [](const SkillCast& cast) {
             // The value is a percentage of the full gauge, not of what is in it: a maximum of 200
             // at 30 percent loses 60, so a gauge of 50 ends at 0.
             const float drain = GP::maxLimitBreakPoint * static_cast<float>(cast[SkillCol::Value]) / 100.f;
             GP::nowLimitBreakPoint = std::max(0.f, GP::nowLimitBreakPoint - drain);
         }},
    };
    return rules;
}

// The types whose effect picture would only hide what happens on the field or in the blow.
bool ShowsEffectPicture(int type) {
    return type != Attack && type != DrainAttack && type != ConsumeAttack && type != AttackAndDrop &&
           type != CoinsToBarrier;
}

}  // namespace

// The hub must hold a BattleFanction whenever a skill is cast; there is no fallback.
BattleFanction& SkillCast::Battle() const {
    return *Hub().battleFanction;
}

void SkillCast::Record() const {
    engine.Activate(fighter, skillID, (*this)[SkillCol::Duration] + bonus);
}

void SkillCast::AddToGrid() const {
    // Skills of one type on one side add up in a single cell: 10 and 15 make 25. Ending one then
    // has to subtract its own value and not clear the cell, or the other would be lost.
    GP::DoSkillParam[static_cast<size_t>((*this)[SkillCol::Type])][static_cast<size_t>(Side())] +=
        (*this)[SkillCol::Value];
    Record();
}

// Must agree with the choice in DoSkill: true for just those types that fall through both tables
// to AddToGrid.
bool UsesGrid(int type) {
    return !OwnRules().contains(type) && !FieldRules().contains(type);
}

void ChangeStats(const SkillRow& skill, bool byParty, int sign) {
    const int value = skill[SkillCol::Value];
    // The side is chosen by the value in the table and not by the signed change, so taking back
    // reaches the same side. A party skill of -20 adds -20 to the enemy's bonus, and with a sign
    // of -1 adds 20 to it again.
    const bool onEnemy = byParty ? value <= 0 : value >= 0;
    const bool attack = skill[SkillCol::Type] == AtkChange;
    const int change = value * sign;
    if (onEnemy) {
        (attack ? GP::EnemyAddATK : GP::EnemyAddDEF) += change;
    } else {
        const int element = skill[SkillCol::Value2];
        for (int slot = 0; slot < GP::kPartySize; ++slot) {
            const int unit = GP::PartyUnitID[static_cast<size_t>(slot)];
            if (unit == kNone ||
                (element != Element::Any && element != PlayerData::UnitDatas[unit][UnitCol::Element])) {
                continue;
            }
            // ATK is kept for each slot, DEF as one total for the party. That total gets the
            // change once for each fitting unit, so 10 with three such units adds 30.
            if (attack)
                GP::PlayerTotalAddATK[static_cast<size_t>(slot)] += change;
            else
                GP::PlayerTotalAddDEF += change;
        }
    }
    Hub().skillControoler->ShowParamMarks();
}

void SkillControoler::DoSkill(int partyIndex) {
    int skillID = kNone;
    int bonus = 0;
    if (partyIndex == GP::kEnemySlot) {
        // Asked again although StartSkill did so, because a cut-in may have run in between.
        if (GP::enemyID == kNone) return;
        skillID = EnemyData::EnemyDatas[GP::enemyID][EnemyCol::Skill];
        if (skillID == kNone) return;
        const auto& skill = PlayerData::SkillDatas[skillID];
        // The growth is added before the new charge is worked out, so it counts from the very next
        // one: a charge of 5 with growth 2 gives 7 after the first use and 9 after the second.
        GP::EnemyAddSkillChageCount += skill[SkillCol::ChargeGrowth];
        GP::enemySkillChageNum = skill[SkillCol::Charge] + GP::EnemyAddSkillChageCount;
    } else {
        const int unit = GP::PartyUnitID[static_cast<size_t>(partyIndex)];
        if (unit == kNone) return;
        skillID = GP::BattleSkillID[static_cast<size_t>(partyIndex)];
        // Accessories lengthen the skill by a percentage of its table duration: 20 percent of 10
        // gives 2.
        bonus = ToInt(GP::orbAbirty[static_cast<size_t>(unit)][OrbEffect::SkillDuration] *
                      static_cast<double>(PlayerData::SkillDatas[skillID][SkillCol::Duration]) / 100);
    }
    // A fighter's earlier skill that still runs is taken back before the new one replaces it.
    if (HasActiveSkill(partyIndex)) OffSkillParam(partyIndex);

    const SkillCast cast{*this, partyIndex, skillID, bonus};
    const int type = cast[SkillCol::Type];
    ShowActiveSkillIcon(partyIndex, skillID, bonus);
    // Set after the old skill is taken back, which would stop the new timer too, and before the
    // effect runs. InflictStatus and Attack are left out because their Duration is the length of a
    // status.
    if (const int duration = cast[SkillCol::Duration]; duration >= 1 && type != InflictStatus && type != Attack) {
        const int mode = cast[SkillCol::DurationMode];
        if (mode != DurationMode::Instant) {
            activeSkillTme[static_cast<size_t>(partyIndex)] = {static_cast<float>(duration + bonus),
                                                               mode == DurationMode::Shots};
        }
    }
    // The first table that knows the type wins, and a type in neither joins the grid. A new type
    // that needs more than adding its value must be entered in one of the tables.
    if (const auto rule = OwnRules().find(type); rule != OwnRules().end())
        rule->second(cast);
    else if (const auto field = FieldRules().find(type); field != FieldRules().end())
        field->second(cast);
    else
        cast.AddToGrid();

    if (cast[SkillCol::Effect] != kNone && ShowsEffectPicture(type)) {
        GameView::InstanceEff(cast[SkillCol::Effect], cast[SkillCol::EffectAnchor]);
    }
    // Comes after the effect, so a party skill that has just ended the enemy's running skill sets
    // off no reaction.
    if (cast.ByParty()) ReactToPartySkill(partyIndex);
}

void SkillControoler::ReactToPartySkill(int slot) {
    // Asked before the record is read, since row 0 is a real skill and an idle enemy could not be
    // told from one that runs it.
    if (!HasActiveSkill(GP::kEnemySlot)) return;
    const auto& reaction = PlayerData::SkillDatas[GP::activeSkillValue[GP::kEnemySlot][GP::kActiveSkillRow]];
    const int first = reaction[SkillCol::Value];
    const int second = reaction[SkillCol::Value2];
    if (reaction[SkillCol::Type] == StatusOnSkill) {
        const int guard = GP::leaderSkillParam[LeaderSkillType::StatusGuard];
        const int unit = GP::PartyUnitID[static_cast<size_t>(slot)];
        // Both rolls must succeed, first against the leader's guard, then against the unit's own
        // resistance. A guard of 30 and a resistance of 20 leave about 0.7 x 0.8, or 56 percent.
        if (Random::Range(0, 100) < (guard >= 1 ? 100 - guard : 100) &&
            Random::Range(0, 100) >= GP::orbAbirty[static_cast<size_t>(unit)][OrbEffect::StatusResist]) {
            // Replaces what was left of the same status instead of adding to it.
            GP::jyoutaiijyou[static_cast<size_t>(slot)][static_cast<size_t>(first)] = static_cast<float>(second);
            JuoutaiijyouMarkConrooler(slot, first, true);
            if (CharaWindow* panel = Hub().charaWindow[static_cast<size_t>(slot)]) panel->Shake();
            ShowJoutaiijyouEff(false, first);
        }
    } else if (reaction[SkillCol::Type] == DropOnSkill) {
        // This type uses its columns the other way round: Value2 names the object that drops, and
        // Value goes in as the last argument.
        Fighting::Drop(second, DropPoint::Enemy, first);
    }
}
