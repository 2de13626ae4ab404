// HP and barriers from outside, the break gauge, and the enemy's fall.
#include <algorithm>

#include "battle/combat/BattleFanction.h"
#include "battle/combat/BreakGauge.h"
#include "battle/combat/EnemyPlate.h"
#include "battle/combat/Fighting.h"
#include "battle/hud/GameView.h"
#include "battle/skills/FighterMarks.h"
#include "battle/skills/SkillControoler.h"
#include "data/EnemyData.h"
#include "data/GameData.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/ObjectId.h"
#include "data/ids/SkillType.h"
#include "data/ids/Upgrade.h"
#include "field/look/Effects.h"
#include "field/look/FieldDimensions.h"
#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "field/pools/PoolManerger.h"
#include "state/Arithmetic.h"
#include "state/Saved.h"
#include "state/TimeHold.h"
#include "state/rules/LeaderSkill.h"

using GP = GlobalParam;

namespace {

constexpr int kBrokenDefence = 50;  // percent that a broken enemy loses
// A broken enemy stays down for twice its usual count of turns, before the leader's bonus.
constexpr int kBreakTurnsPerAttack = 2;
constexpr float kDeathEffectSeconds = 1.5f;

void DropLeaderObjects(int leaderType) {
    // The leader's parameter only opens the gate; what falls and how many come from the leader's
    // own row.
    if (GP::leaderSkillParam[leaderType] <= 0) return;
    const auto& leader = LeaderSkill::Current();
    Fighting::Drop(leader[LeaderSkillCol::Value2], DropPoint::Enemy, leader[LeaderSkillCol::Value]);
}

bool HealingIsBarred() {
    // The flag is tested first, so areaID is used as a row of this table only inside a challenge
    // dungeon.
    return GP::charengeDungeonFlg && GameData::CharangeDungeonData[GP::areaID][ChallengeCol::NoHealing] > 0;
}

}  // namespace

BattleFanction::BattleFanction(EnemyPlate& plate, BreakGauge& gauge, DamagePopups& popups)
    : plate_(plate), gauge_(gauge), popups_(popups) {}

Vec3 BattleFanction::effPos(int anchor) {
    // An anchor out of range falls to the nearest valid one instead of reading past the table.
    return FieldDimensions::kEffectAnchors[static_cast<size_t>(std::clamp(anchor, 0, EffectAnchor::Count - 1))];
}

// Lowers barrier and HP and leaves the fall to others: HP may go below 0 here, and EnemyDead is
// not called.
void BattleFanction::SetEnemyDamage(int64_t damage, bool noVariiarFlg) {
    if (GP::EnemyVariier < 1 || noVariiarFlg) {
        GP::EnemyHP = SatSub(GP::EnemyHP, damage);
    } else {
        GP::EnemyVariier = SatSub(GP::EnemyVariier, damage);
        if (GP::EnemyVariier < 0) {
            // A negative barrier is the part that broke through: 30 less a blow of 100 is -70,
            // which is added to HP.
            GP::EnemyHP = SatAdd(GP::EnemyHP, GP::EnemyVariier);
            GP::EnemyVariier = 0;
        }
    }
    // In the treasure vault every blow shakes a coin loose.
    if (GP::ferverDungeonFlg) Hub().coinManager->InstanceObj(ObjectId::NormalCoin, DropPoint::Enemy, 1);
    // The whole blow counts, with whatever the barrier swallowed.
    GP::allDamage = SatAdd(GP::allDamage, damage);
}

void BattleFanction::SetBreakPoint(int num) {
    // A break already under way ignores further points, so the enemy cannot be broken again within
    // it.
    if (!Saved::HasUpgrade(Upgrade::BreakUnlock) || GP::enemyBreakFlg) return;
    // The bonus is a percentage of the change: at 50, a blow of -20 becomes -30.
    if (const int more = GP::leaderSkillParam[LeaderSkillType::BreakPower]; more > 0) num += num * more / 100;
    GP::nowBreakPt += static_cast<float>(num);
    if (GP::nowBreakPt <= 0) return DoBreak();
    GP::nowBreakPt = std::min(GP::nowBreakPt, GP::maxBreakPt);
    gauge_.SetValue(GP::nowBreakPt, GP::maxBreakPt);
}

void BattleFanction::DoBreak() {
    SkillControoler& skills = *Hub().skillControoler;
    // A break cuts the enemy's running skill short. Its effects are taken back before the marks
    // are drawn again below.
    if (skills.HasActiveSkill(GP::kEnemySlot)) {
        skills.activeSkillTme[GP::kEnemySlot].left = 0;
        skills.OffSkillParam(GP::kEnemySlot);
    }
    // Held until the banner is through: PlayBreak then calls EndBreakEff, which releases the same
    // reason. A hold without that release would leave the game standing.
    TimeHold::Take(TimeHold::Reason::Break);
    Fighting::Play(Sfx::EnemyBreak);
    gauge_.PlayBreak(instanceEnemyObj, [this] { EndBreakEff(); });

    GP::enemyBreakFlg = true;
    gauge_.Hide();
    // Three turns become 6, and with a leader's bonus of 50 they become 9.
    int turns = EnemyData::EnemyDatas[GP::enemyID][EnemyCol::AttackTurns] * kBreakTurnsPerAttack;
    if (const int longer = GP::leaderSkillParam[LeaderSkillType::BreakTime]; longer > 0) turns += turns * longer / 100;
    GP::enemyAttackTurn = turns;
    // The same number as the attack count, so the broken time is as long as the wait for the
    // enemy's next blow.
    GP::breakEndCount = turns;
    // EndBreakParam adds the same constant back; each break needs exactly one such call, or the
    // defence stays shifted.
    GP::EnemyAddDEF -= kBrokenDefence;

    if (GameView* view = Fighting::View()) view->ShowEnemyTurn();
    if (GameView* view = Fighting::View()) view->ShowEnemyBroken(true);
    skills.ShowParamMarks();
    DropLeaderObjects(LeaderSkillType::DropOnBreak);
}

void BattleFanction::EndBreakEff() {
    TimeHold::Release(TimeHold::Reason::Break);
}

void BattleFanction::EndBreakParam() {
    gauge_.EndBreak();
    GP::breakEndCount = 0;
    GP::EnemyAddDEF += kBrokenDefence;
    if (GameView* view = Fighting::View()) view->ShowEnemyBroken(false);
    Hub().skillControoler->ShowParamMarks();
}

void BattleFanction::EnemyDead() {
    // Several blows of a volley may find the enemy without HP; the first alone brings the drops,
    // the heal and the change of step.
    if (GP::enemyDeadFlg) return;
    const int drops = EnemyData::EnemyDatas[GP::enemyID][EnemyCol::Coins] + Saved::UpgradeEffect(Upgrade::EnemyDrops);
    if (CoinManager* manager = Hub().coinManager) manager->EnemyDeadAddObj(drops, ObjectId::NormalCoin);
    DropLeaderObjects(LeaderSkillType::DropOnKill);
    // A boss ends the run with its fall, any other enemy only the room.
    GP::nextStep = GP::bossFlg ? STEP::GAMECLEAR : STEP::BattleEnd;
    GP::enemyDeadFlg = true;
    if (const int heal = GP::leaderSkillParam[LeaderSkillType::HealOnKill]; heal > 0) {
        DoHeal(true, ExactPercent(GP::PlayerMaxHP, heal), true);
    }
    if (GameObject* enemy = instanceEnemyObj) {
        // The effect is placed by the enemy's position, so it has to start before the enemy is
        // destroyed, and it outlives it by its own timer.
        Effects::Play(EffectId::EnemyDeath, enemy->WorldPosition()).DestroyAfter(kDeathEffectSeconds);
        enemy->Destroy();
    }
    gauge_.Hide();
    plate_.Hide();
    if (FighterMarks* marks = Hub().skillControoler->marks[GP::kEnemySlot]) marks->Object().SetActive(false);
}

void BattleFanction::DoHeal(bool playerFlg, int64_t num, bool effFlg) {
    // The bar on healing holds for both sides, so in such a dungeon the enemy's drain and life
    // steal give nothing either.
    if (Fighting::RunIsOver() || HealingIsBarred() || num < 1) return;
    if (playerFlg) {
        // The three changes build on each other. A heal of 200 with a boost of 50 is 300, a change
        // of -20 makes it 240, and a dungeon's cut of 50 leaves 120.
        const int64_t boosted = SatAdd(num, ExactPercent(num, GP::leaderSkillParam[LeaderSkillType::HealBoost]));
        const int change = GP::DoSkillParam[SkillType::HealChange][GP::kPartySide] +
                           GP::DoSkillParam[SkillType::HealChange][GP::kEnemySide];
        int64_t heal = SatAdd(boosted, ExactPercent(boosted, change));
        if (GP::charengeDungeonFlg) {
            const int cut = GameData::CharangeDungeonData[GP::areaID][ChallengeCol::HealCut];
            if (cut > 0) heal -= ExactPercent(heal, cut);
        }
        // Changes that add up to less than -100 would turn the heal negative; the floor of 0 keeps
        // it from costing HP.
        GP::PlayerHP = std::min(GP::PlayerMaxHP, SatAdd(GP::PlayerHP, std::max<int64_t>(heal, 0)));
        ShowDamageText(heal, PopupKind::Heal, true);
    } else {
        // The enemy's heal is taken as given: the leader's boost, HealChange and the dungeon's cut
        // touch the party's alone.
        GP::EnemyHP = std::min(GP::EnemyMaxHP, SatAdd(GP::EnemyHP, num));
        ShowDamageText(num, PopupKind::Heal, false);
    }
    if (effFlg) {
        if (PoolManerger* pool = Hub().Pool)
            pool->InstangeObj9(effPos(playerFlg ? EffectAnchor::Party : EffectAnchor::Enemy));
    }
}

void BattleFanction::SetVarrider(bool playerFlg, int64_t num, bool effFlg, bool DirectNumFlg) {
    if (playerFlg) {
        if (effFlg) GameView::InstanceEff(EffectId::Barrier, EffectAnchor::Party);
        const int64_t amount = DirectNumFlg ? num : ExactPercent(GP::PlayerMaxHP, num);
        // Barriers add up, but not beyond max HP: at 2000, a barrier of 1800 and a further 20 %
        // make 2000, not 2200.
        GP::PlayerVariier = std::min(GP::PlayerMaxHP, SatAdd(GP::PlayerVariier, amount));
    } else {
        // For the enemy `effFlg` and `DirectNumFlg` are not read: the effect plays each time, and
        // `num` is a percentage.
        GameView::InstanceEff(EffectId::Guard, EffectAnchor::Enemy);
        GP::EnemyVariier = std::min(GP::EnemyMaxHP, SatAdd(GP::EnemyVariier, ExactPercent(GP::EnemyMaxHP, num)));
    }
    Fighting::Play(Sfx::Barrier);
}
