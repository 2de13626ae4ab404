// The enemy's side of a fight: its blows and counters, its skill, and every way the party loses HP.
#include <fmt/format.h>
#include <algorithm>

#include "battle/combat/BattleFanction.h"
#include "battle/combat/Fighting.h"
#include "battle/hud/GameView.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/SkillControoler.h"
#include "data/EnemyData.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"
#include "field/look/Effects.h"
#include "field/look/FieldDimensions.h"
#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "field/pools/PoolManerger.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "state/Arithmetic.h"
#include "state/GetState.h"
#include "state/TimeHold.h"

using GP = GlobalParam;

namespace {

constexpr float kAttackDelay = 0.1f;  // from the end of the turn to the lunge
constexpr float kBlowDelay = 0.15f;   // from the lunge to the blow, and from a blow to the party's counters
constexpr float kPoisonShare = 0.01f;
constexpr float kEnemyPoisonShare = 0.1f;
constexpr float kBombShare = 0.1f;
constexpr int kSkillMisfire = 100;  // The enemy's skill fails once in this many tries.

constexpr float kLungeReach = 0.9f;
constexpr float kLungeSeconds = 0.12f;

float PowerOf(int skillID, SkillCol column) {
    return static_cast<float>(PlayerData::SkillDatas[skillID][column]) / 100.f;
}

}  // namespace

// The count is set back before the blow is even tried, so an enemy that cannot strike loses this
// turn and waits out a full count again.
void BattleFanction::CallEnemyAttack() {
    GP::enemyAttackTurn = GP::enemyMaxAttackTurn;
    Invoke("DoEnemyAttack", kAttackDelay, [this] { DoEnemyAttack(); });
}

void BattleFanction::Lunge() {
    GameObject* enemy = instanceEnemyObj;
    if (!enemy) return;
    // A lunge or shake cut short leaves the enemy off its place; the new move therefore starts
    // from home and not from where it happens to stand.
    Tween::KillOn(*enemy);
    const Vec3 home = EnemyHome();
    Tween::On(*enemy)
        .Move(home, home + Vec3(-kLungeReach, 0, 0), kLungeSeconds, Ease::OutQuad)
        .Then()
        .Move(home + Vec3(-kLungeReach, 0, 0), home, kLungeSeconds * 2, Ease::InOutQuad);
}

void BattleFanction::DoEnemyAttack() {
    // Tested when the delay is over, since the enemy may have fallen or been paralysed meanwhile.
    // A paralysed enemy is spared its poison too, which bites only on a turn it strikes.
    if (GP::enemyDeadFlg || GP::jyoutaiijyou[GP::kEnemySlot][Status::Paralysis] != 0) return;
    Lunge();
    Invoke("PlayerDamage", kBlowDelay, [this] { PlayerDamage(1); });
    if (GP::jyoutaiijyou[GP::kEnemySlot][Status::Poison] > 0) PoizonDamage(false);
}

// Returns the full blow, including what a barrier took, so the steals and heals reckoned from it
// do not shrink behind a barrier.
int64_t BattleFanction::StrikeParty(float power) {
    const int64_t damage = Scale(GetState::GetEnemyDamage(GP::EnemyATK), power);
    SetPlayerDamage(damage, false);
    Fighting::Play(Sfx::PartyDamaged);
    ShowDamageText(damage, PopupKind::PartyHurt, false);
    return damage;
}

// Both the plain attack, with a power of 1, and the enemy's skill attacks end here.
void BattleFanction::PlayerDamage(float power) {
    // The blow was scheduled earlier, and the fight may have ended since.
    if (!Fighting::IsOn()) return;
    const int64_t damage = StrikeParty(power);
    SkillControoler& skills = *Hub().skillControoler;
    if (const SkillRow* drain = skills.ActiveSkill(GP::kEnemySlot, SkillType::DrainAttack)) {
        DoHeal(false, ExactPercent(damage, (*drain)[SkillCol::Value3]), false);
        // Forgotten once it has healed, so that one drain does not feed on later blows as well.
        skills.ForgetDrain(GP::kEnemySlot);
    }
    // A party without HP gives no answer: no counters, no heal on a hit, and no life steal for the
    // enemy.
    if (!CheckDefeat()) AnswerEnemyAttack(damage);
    if (GameView* view = Fighting::View()) view->ShowEnemyTurn();
    GameView::CameraShake();
    GP::enemyChageNum = 0;
}

void BattleFanction::AnswerEnemyAttack(int64_t damage) {
    const auto& grid = GP::DoSkillParam;
    if (const int steal = grid[SkillType::LifeSteal][GP::kEnemySide]; steal > 0) {
        DoHeal(false, ExactPercent(damage, steal), true);
    }
    if (const int heal = grid[SkillType::HealOnHit][GP::kPartySide]; heal > 0) {
        DoHeal(true, ExactPercent(damage, heal), true);
    }
    SkillControoler& skills = *Hub().skillControoler;
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        // The grid tells whether the side has a counter at all; ActiveSkill then finds the slots
        // that hold one themselves.
        if (grid[SkillType::Counter][GP::kPartySide] > 0) {
            if (const SkillRow* counter = skills.ActiveSkill(slot, SkillType::Counter)) {
                const int strength = (*counter)[SkillCol::Value2];
                if (CharaWindow* panel = Hub().charaWindow[static_cast<size_t>(slot)]) panel->StartAnimation();
                // The strength is captured as a number, because the skill may be over when the
                // counter lands. At 85 the blow has a power of 0.85 and takes 8 points off the
                // break gauge, the division dropping the rest. The name carries the slot, so the
                // slots' counters stay separate calls.
                Invoke(fmt::format("EnemyHitDamage{}_4", slot), kBlowDelay, [this, slot, strength] {
                    EnemyHitDamage(static_cast<float>(strength) / 100.f, slot, EffectId::Counter, kNone, 0,
                                   -(strength / 10));
                });
            }
        }
        // The count is the side's, while what falls is named by the slot's own skill; each
        // guarding slot drops the full count.
        if (const int count = grid[SkillType::GuardAndDrop][GP::kPartySide]; count > 0) {
            if (const SkillRow* guard = skills.ActiveSkill(slot, SkillType::GuardAndDrop)) {
                Fighting::Drop((*guard)[SkillCol::Value2], DropPoint::Sides, count);
            }
        }
    }
}

void BattleFanction::DoEnemyCounterAttack(float power) {
    if (!instanceEnemyObj) return;
    Lunge();
    Invoke("PlayerCounterDamage", kBlowDelay, [this, power] { PlayerCounterDamage(power); });
}

// Unlike PlayerDamage, this leaves out the party's answers, so counters of the two sides cannot
// set each other off through it. The drain and enemyChageNum are left alone as well.
void BattleFanction::PlayerCounterDamage(float power) {
    if (!Fighting::IsOn()) return;
    const int64_t damage = StrikeParty(power);
    if (!CheckDefeat()) {
        if (const int steal = GP::DoSkillParam[SkillType::LifeSteal][GP::kEnemySide]; steal > 0) {
            DoHeal(false, ExactPercent(damage, steal), true);
        }
    }
    if (GameView* view = Fighting::View()) view->ShowEnemyTurn();
    GameView::CameraShake();
}

void BattleFanction::CheckSkill() {
    if (GP::enemyID == kNone) return;
    const int skill = EnemyData::EnemyDatas[GP::enemyID][EnemyCol::Skill];
    // No skill, a seal, or a charge count that has not run down to 0 each keep the enemy from
    // acting.
    if (skill == kNone || GP::jyoutaiijyou[GP::kEnemySlot][Status::Seal] != 0 || GP::enemySkillChageNum > 0) return;
    if (Random::Range(0, kSkillMisfire) == 0) return;
    // A skill starts only in the running game at its normal pace, not while time is held, as
    // during a break.
    if (GP::nowStep != STEP::GAME || !TimeHold::IsAtGameSpeed()) return;
    Hub().skillControoler->StartSkill(GP::kEnemySlot);
}

void BattleFanction::SetPlayerDamage(int64_t damage, bool noVariiarFlg) {
    // `noVariiarFlg` sends the damage past the barrier straight to HP, as poison and bombs do.
    if (GP::PlayerVariier < 1 || noVariiarFlg) {
        GP::PlayerHP = SatSub(GP::PlayerHP, damage);
        return;
    }
    // A leader may make the barrier wear more slowly, and at 100 % not at all.
    const int64_t guard = std::clamp(GP::leaderSkillParam[LeaderSkillType::BarrierGuard], 0, 100);
    if (guard >= 100) return;
    const int64_t wear = 100 - guard;
    // The damage the barrier can take before it is gone, rounded up. A barrier of 60 with a guard
    // of 50 wears by half, so it holds 6000 / 50 = 120. A blow of 100 leaves 10 of it; a blow of
    // 150 breaks it and costs 30 HP.
    const int64_t capacity = SatAdd(SatMul(GP::PlayerVariier, 100), wear - 1) / wear;
    if (capacity >= damage) {
        // The wear is rounded down, so even a blow equal to the rounded-up capacity does not push
        // the barrier below 0.
        GP::PlayerVariier -= SatMul(damage, wear) / 100;
    } else {
        GP::PlayerVariier = 0;
        GP::PlayerHP = SatSub(GP::PlayerHP, damage - capacity);
    }
}

bool BattleFanction::CheckDefeat() {
    if (GP::PlayerHP > 0) return false;
    // The result is true even when no defeat is requested, so callers hold back their answers
    // either way.
    if (!GP::enemyDeadFlg && !Fighting::RunIsOver()) GP::nextStep = STEP::GAMEOVER;
    return true;
}

void BattleFanction::PoizonDamage(bool playerFlg) {
    PoolManerger* pool = Hub().Pool;
    if (playerFlg) {
        const int64_t damage = Scale(GP::PlayerMaxHP, kPoisonShare);
        SetPlayerDamage(damage, true);
        // Poison does not kill: with 5000 max HP and 30 left, the bite of 50 leads to -20, and
        // this lifts it to 1. That is why no CheckDefeat follows.
        GP::PlayerHP = std::max<int64_t>(GP::PlayerHP, 1);
        if (pool) pool->InstangeObj0(effPos(EffectAnchor::Party));
        ShowDamageText(damage, PopupKind::Poison, false);
    } else {
        const int64_t damage = Scale(GP::EnemyMaxHP, kEnemyPoisonShare);
        // Going through SetEnemyDamage, the poison also counts towards allDamage, in full even
        // where the HP is then lifted to 1.
        SetEnemyDamage(damage, true);
        GP::EnemyHP = std::max<int64_t>(GP::EnemyHP, 1);
        if (pool) pool->InstangeObj0(Hub().coinManager->objectDropPos[DropPoint::Enemy]);
        // True marks the party as the dealer, which makes the number rise from the enemy.
        ShowDamageText(damage, PopupKind::Poison, true);
    }
}

void BattleFanction::DoBomDamage() {
    if (Fighting::RunIsOver()) return;
    const int64_t damage = Scale(GP::PlayerMaxHP, kBombShare);
    SetPlayerDamage(damage, true);
    // The HP is lost in any step, but the defeat is requested only from the running game, so
    // another step's own transition is not overwritten.
    if (GP::nowStep == STEP::GAME) CheckDefeat();
    ShowDamageText(damage, PopupKind::PartyHurt, false);
    GameView::CameraShake();
}

void BattleFanction::StartSkillAttack(bool playerFlg, int skillID, int subParam) {
    // The enemy's attack is one blow on the party as a whole, so there are no slots to go through.
    if (!playerFlg) return DoSkillAttack(kNone, skillID, kNone, subParam);
    const int element = PlayerData::SkillDatas[skillID][SkillCol::Value2];
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        const int unit = GP::PartyUnitID[slot];
        if (unit == kNone) continue;
        // kNone in the skill's element column lets the whole party strike; otherwise only units of
        // that element do.
        if (element != kNone && element != PlayerData::UnitDatas[unit][UnitCol::Element]) continue;
        DoSkillAttack(slot, skillID, kNone, subParam);
        if (CharaWindow* panel = Hub().charaWindow[static_cast<size_t>(slot)]) panel->StartAnimation();
    }
}

void BattleFanction::DoSkillAttack(int partyId, int skillID, int zokusei, int subPatram) {
    const auto& skill = PlayerData::SkillDatas[skillID];
    // Both the enemy's slot and kNone mean the enemy here. Its power comes from the skill alone;
    // `subPatram` has no part in it.
    if (partyId == GP::kEnemySlot || partyId == kNone) return PlayerDamage(PowerOf(skillID, SkillCol::Value));
    int power = skill[SkillCol::Value];
    // What was consumed adds percent: a value of 200 and a `subPatram` of 50 make a power of 2.5,
    // and the break gauge loses 25.
    if (skill[SkillCol::Type] == SkillType::ConsumeAttack) power += subPatram;
    EnemyHitDamage(static_cast<float>(power) / 100.f, partyId, skill[SkillCol::Effect], zokusei,
                   PowerOf(skillID, SkillCol::Shake), -(power / 10));
}
