// A caught coin becomes a volley: each able unit strikes in turn, and each blow wears the enemy down.
#include <fmt/format.h>
#include <algorithm>

#include "battle/combat/BattleFanction.h"
#include "battle/combat/Fighting.h"
#include "battle/flow/GameControoler.h"
#include "battle/hud/GameView.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/SkillControoler.h"
#include "data/EnemyData.h"
#include "data/GameData.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"
#include "data/ids/Upgrade.h"
#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "field/pools/PoolManerger.h"
#include "field/slot/SlotScript.h"
#include "state/Arithmetic.h"
#include "state/GetState.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"

using GP = GlobalParam;

namespace {

// Seconds between one unit's blow and the next in a volley.
constexpr float kHitGap = 0.15f;
// The unit's panel starts to move this many seconds before its blow lands.
constexpr float kBumpLead = 0.05f;

// How a unit strikes in a volley, by what was caught.
enum Variant : int { Ordinary, Keen, Matched, Charged, Counter, Dark };

// The power multiplies the base damage; breakPT is the change to the enemy's break points, so a
// negative value wears them down.
struct VariantPower {
    float power;
    int breakPT;
    int element;  // kNone: the unit's own
};
// JoinVolley indexes this table by Variant, so the rows must stay in the order of that enum.
constexpr std::array<VariantPower, 6> kVariants{{
    {0, -10, kNone},  // A power of 0 strikes as 1.
    {1.5f, -15, kNone},
    {2, -20, kNone},
    {3, -30, kNone},
    {0, 0, kNone},  // Counters take their power from the skill.
    {2, -20, GetState::kSpecialAttribute},
}};

// Compares what was caught with the unit's own element, so one coin can be Matched for one unit
// and Ordinary for another. Plain and Keen are returned as they are, which requires those catch
// types to have the same values as the variants Ordinary and Keen.
int VariantOf(int type, int element) {
    if (type == CatchType::Plain || type == CatchType::Keen) return type;
    if (type >= CatchType::Element && type < CatchType::Charged &&
        (type == CatchType::OfElement(element) || type == CatchType::AllElements)) {
        return Matched;
    }
    // The charged types follow one another in element order, so adding the element finds the
    // unit's own.
    if (type == CatchType::Charged + element || type == CatchType::AllCharged) return Charged;
    if (type == CatchType::DarkCoin) return Dark;
    return Ordinary;
}

// The barrier that a dark coin's blows give the party, and the drain's heal: never above a quarter of max HP.
constexpr float kQuarterOfHp = 0.25f;
constexpr float kDarkBarrierShare = 0.12f;

}  // namespace

// The entry for a coin caught by hand: during auto battle it starts no volley, while
// DoPlayerAttack itself does not test for that.
void BattleFanction::CathCoin(int type) {
    if (GP::autoBattleFlg || GP::nowStep != STEP::GAME) return;
    DoPlayerAttack(type);
}

// Empty slots and paralysed units are passed over without leaving a gap, because place counts the
// units that strike. If slots 0 and 2 can strike and slot 1 is paralysed, the blows land after 0
// and 0.15 seconds. The slot machine is charged once per striking unit, not once per coin.
void BattleFanction::DoPlayerAttack(int type) {
    if (GP::nowStep != STEP::GAME) return;
    int place = 0;
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        if (GP::PartyUnitID[slot] == kNone || GP::jyoutaiijyou[slot][Status::Paralysis] != 0) continue;
        JoinVolley(slot, type, static_cast<float>(place) * kHitGap);
        ++place;
        ChargeSlotMachine();
    }
}

// Schedules the blow and the panel's bump, but drops the skill's objects and applies poison at
// once, without waiting for the delay.
void BattleFanction::JoinVolley(int slot, int type, float delay) {
    const int unit = GP::PartyUnitID[slot];
    const int variant = VariantOf(type, PlayerData::UnitDatas[unit][UnitCol::Element]);
    // Only the slot and the variant are captured. The weapon, and in EnemyHitDamage the unit, are
    // read when the blow lands, so a change during the delay counts.
    Invoke(fmt::format("EnemyHitDamage{}_{}", slot, variant), delay, [this, slot, variant] {
        const VariantPower& v = kVariants[static_cast<size_t>(variant)];
        EnemyHitDamage(v.power, slot, GP::weaponID[slot], v.element, 0, v.breakPT);
    });
    // Value3 holds an element coin's offset from CatchType::Element, so the skill answers to that
    // one kind of catch. Value2 is the kind to drop and Value the number.
    if (const SkillRow* skill = Hub().skillControoler->ActiveSkill(slot, SkillType::DropOnCatch);
        skill && (*skill)[SkillCol::Value3] == type - CatchType::Element) {
        Fighting::Drop((*skill)[SkillCol::Value2], DropPoint::Enemy, (*skill)[SkillCol::Value]);
    }
    // For the first unit the delay is 0 and the lead would make it negative, hence the floor at 0.
    Invoke(fmt::format("EnemyHitAnimation{}", slot), std::max(0.f, delay - kBumpLead), [slot] {
        if (CharaWindow* panel = Hub().charaWindow[static_cast<size_t>(slot)]) panel->StartAnimation();
    });
    if (GP::jyoutaiijyou[slot][Status::Poison] > 0) PoizonDamage(true);
}

void BattleFanction::ChargeSlotMachine() {
    if (!GP::slotGimicFlg) return;
    GP::slotCoinCount += GP::ferverDungeonFlg ? 2 : 1;
    // Reaching the maximum resets the count to zero and carries nothing over: with a maximum of 5,
    // going from 4 by 2 leaves 0, not 1.
    if (GP::slotCoinCount >= GP::slotCoinMaxCount) {
        GP::slotCoinCount = 0;
        if (SlotScript* slot = Hub().slotScript) slot->SetSlotCoin();
    }
    if (GameView* view = Fighting::View()) view->ShowSlotCoint();
}

// Resolves one blow in a fixed order: work out the damage, wear the enemy down, show the hit, pay
// the party's rewards, then let the enemy react or die. A blow that lands when the fight is off or
// the enemy is already dead is still totalled, shown and rewarded, but takes no HP.
void BattleFanction::EnemyHitDamage(float damageBairitu, int partyID, int hitEffID, int zokusei, float shakeBairitu,
                                    int breakPT) {
    const int unit = GP::PartyUnitID[partyID];
    if (unit == kNone || GP::enemyID == kNone) return;
    const auto& orbs = GP::orbAbirty[static_cast<size_t>(unit)];
    float power = damageBairitu;
    // The orb bonus is added to powers of 2 and above. With 30 points of SkillPower, 2 becomes 2.3
    // while 1.5 stays as it is.
    if (power == 0)
        power = 1;
    else if (power >= 2)
        power += static_cast<float>(orbs[OrbEffect::SkillPower]) / 100.f;
    // Settled before the damage is worked out, so that the damage, the text and RewardHit all see
    // the same real element.
    if (zokusei == kNone) zokusei = PlayerData::UnitDatas[unit][UnitCol::Element];

    const int64_t base = GetState::GetPlayerDamage(GP::PlayerATK[partyID], partyID, GP::EnemyDEF, zokusei,
                                                   EnemyData::EnemyDatas[GP::enemyID][EnemyCol::Element]);
    int64_t damage = Scale(base, power);
    // While the enemy is broken, the upgrade adds its percentage on top: 1000 damage with an
    // effect of 20 becomes 1200.
    if (GP::enemyBreakFlg) damage = SatAdd(damage, ExactPercent(damage, Saved::UpgradeEffect(Upgrade::BreakDamage)));
    GP::totalDamage[partyID] = SatAdd(GP::totalDamage[partyID], damage);

    if (Fighting::IsOn() && !GP::enemyDeadFlg) WearDownEnemy(partyID, damage, breakPT);
    ShowHit(damage, hitEffID, zokusei, shakeBairitu, power);
    RewardHit(partyID, damage, power, zokusei);

    // HP is read after WearDownEnemy has changed it. The dead flag keeps later blows of the same
    // volley from calling EnemyDead again.
    if (GP::EnemyHP > 0)
        ProvokeEnemy(partyID);
    else if (!GP::enemyDeadFlg && Fighting::IsOn())
        EnemyDead();
}

// Takes the damage first, then the break points. The order matters, because the test below needs
// the HP and barrier that the blow left behind.
void BattleFanction::WearDownEnemy(int slot, int64_t damage, int breakPT) {
    SetEnemyDamage(damage, false);
    if (GameView* view = Fighting::View()) view->ShowCombo();
    // A fallen enemy, or one whose barrier still holds, loses no break points and gains no new
    // barrier.
    if (GP::EnemyHP < 1 || GP::EnemyVariier != 0) return;
    const int unit = GP::PartyUnitID[slot];
    // A percentage of a negative number is negative, so the orb deepens the loss: -20 with 50
    // percent becomes -30.
    if (const int more = GP::orbAbirty[static_cast<size_t>(unit)][OrbEffect::BreakPower]; more > 0) {
        breakPT += ToInt(ExactPercent(breakPT, more));
    }
    SkillControoler& skills = *Hub().skillControoler;
    if (const SkillRow* guard = skills.ActiveSkill(GP::kEnemySlot, SkillType::BreakGuard)) {
        // Value is added to a negative change, so a positive one softens the blow: -20 with a
        // guard of 5 becomes -15.
        breakPT += (*guard)[SkillCol::Value];
    }
    SetBreakPoint(breakPT);
    if (const SkillRow* shield = skills.ActiveSkill(GP::kEnemySlot, SkillType::BarrierOnHit)) {
        GameView::InstanceEff(EffectId::Guard, EffectAnchor::Enemy);
        // The barrier grows by a share of the damage just dealt and stops at the enemy's max HP.
        // While it lasts, the test above shields the break points from further blows.
        GP::EnemyVariier =
            std::min(GP::EnemyMaxHP, SatAdd(GP::EnemyVariier, ExactPercent(damage, (*shield)[SkillCol::Value])));
        Fighting::Play(Sfx::Barrier);
    }
}

void BattleFanction::ShowHit(int64_t damage, int hitEffID, int zokusei, float shakeBairitu, float power) {
    if (PoolManerger* pool = Hub().Pool) pool->InstangeObj0(Hub().coinManager->objectDropPos[DropPoint::Enemy]);
    GameView::InstanceEff(hitEffID, EffectAnchor::Enemy);
    ShowDamageText(damage, zokusei, true);
    // The enemy shakes during normal play but not while a skill is being used. With shakeBairitu 0
    // and power 2, the arguments are 0.4 and 0.18.
    if (GP::nowStep == STEP::GAME) {
        if (GameControoler* game = Hub().gameControoler)
            game->EnemyShake(0.4f + 0.4f * shakeBairitu, 0.06f + 0.06f * power);
    }
}

// The rewards are independent, so one blow can pay several of them. They are shares of the damage
// worked out, not of the HP the enemy really lost.
void BattleFanction::RewardHit(int slot, int64_t damage, float power, int zokusei) {
    if (const int steal = GP::DoSkillParam[SkillType::LifeSteal][GP::kPartySide]; steal > 0) {
        DoHeal(true, ExactPercent(damage, steal), false);
    }
    SkillControoler& skills = *Hub().skillControoler;
    if (const SkillRow* drain = skills.ActiveSkill(slot, SkillType::DrainAttack)) {
        const int64_t cap = Scale(GP::PlayerMaxHP, kQuarterOfHp);
        DoHeal(true, std::min(cap, ExactPercent(damage, (*drain)[SkillCol::Value3])), false);
        // Comes after the heal because the heal still reads the drain's row.
        skills.ForgetDrain(slot);
    }
    if (zokusei == GetState::kSpecialAttribute) {
        const int64_t cap = Scale(GP::PlayerMaxHP, kQuarterOfHp);
        // A blow of 5000 would give a barrier of about 600, but with a max HP of 2000 the cap
        // holds it to 500.
        SetVarrider(true, std::min(cap, Scale(damage, kDarkBarrierShare)), true, true);
    }
    const int unit = GP::PartyUnitID[slot];
    // The power already includes the SkillPower orb bonus, so a charged blow at exactly 3 steals
    // life and one raised to 3.1 does not.
    if (const int steal = GP::orbAbirty[static_cast<size_t>(unit)][OrbEffect::LifeSteal]; power <= 3 && steal > 0) {
        DoHeal(true, ExactPercent(damage, steal), false);
    }
}

// Runs after a blow that left the enemy with HP and triggers what answers to being hit: counter,
// drops, rage, healing and guard.
void BattleFanction::ProvokeEnemy(int slot) {
    const auto side = [](int type, int column) { return GP::DoSkillParam[type][column]; };
    // The enemy does not counter while the party has a counter of its own active.
    if (side(SkillType::Counter, GP::kEnemySide) > 0 && side(SkillType::Counter, GP::kPartySide) == 0) {
        const int skill = EnemyData::EnemyDatas[GP::enemyID][EnemyCol::Skill];
        // Value2 is in hundredths: 150 gives a power of 1.5. An enemy without a skill counters
        // with 0.
        const float counterPower =
            skill == kNone ? 0 : static_cast<float>(PlayerData::SkillDatas[skill][SkillCol::Value2]) / 100.f;
        Invoke("DoEnemyCounterAttack", 0.1f, [this, counterPower] { DoEnemyCounterAttack(counterPower); });
    }
    SkillControoler& skills = *Hub().skillControoler;
    if (const SkillRow* drop = skills.ActiveSkill(slot, SkillType::DropOnHit)) {
        Fighting::Drop((*drop)[SkillCol::Value2], DropPoint::Enemy, (*drop)[SkillCol::Value]);
    }
    if (side(SkillType::Rage, GP::kEnemySide) > 0) ++GP::enemyChageNum;
    if (const int heal = side(SkillType::HealOnHit, GP::kEnemySide); heal > 0) {
        // The heal is in hundredths of a percent: 50 on a max HP of 10000 restores 50. The
        // division drops fractions, so a small max HP can give 0.
        DoHeal(false, ExactPercent(GP::EnemyMaxHP, heal) / 100, true);
    }
    if (const int count = side(SkillType::GuardAndDrop, GP::kEnemySide); count > 0) {
        const SkillRow* guard = skills.ActiveSkill(GP::kEnemySlot, SkillType::GuardAndDrop);
        // Drops objects when the count of hits is a multiple of 5, such as 0, 5 and 10. The count
        // goes up on the other hits too, as long as the effect is active.
        if (instanceCount_ % 5 == 0 && guard) {
            Fighting::Drop((*guard)[SkillCol::Value2], DropPoint::Left, count);
        }
        ++instanceCount_;
    }
}
