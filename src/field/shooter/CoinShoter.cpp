/*
 * Turns a tap on the field into a shot, and each shot into one step of the battle's clock.
 * OnUpdate finds the tapped point, ShotCoin drops one to three coins there, and TickTurn then runs
 * once, however many coins fell. TickTurn moves the enemy's turn, the challenge's shot limit,
 * skills, statuses and gears, whose counters live mostly in GlobalParam. In the fever dungeon a
 * tap attacks directly and none of this clock moves.
 */
#include "field/shooter/CoinShoter.h"

#include "battle/combat/BattleFanction.h"
#include "battle/flow/GameControoler.h"
#include "battle/hud/GameView.h"
#include "battle/skills/SkillControoler.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/ObjectId.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"
#include "field/FieldTags.h"
#include "field/SkillsInForce.h"
#include "field/gears/GiarScript.h"
#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "home/sound/SoundController.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/world/Camera.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

namespace {

using GP = GlobalParam;
using SkillsInForce::Dsp;
using SkillsInForce::Leader;

constexpr float kTapReach = 50;
constexpr float kAboveTap = 0.5f;
// The push of a shot, for one physics step: straight ahead, and sideways by how far from the middle it was aimed.
constexpr float kShotForward = 180;
constexpr float kShotSideways = 30;
constexpr float kPairApart = 0.175f;
constexpr float kTrioApart = 0.3f;
constexpr int kElementCoinChance = 10;
constexpr int kBreakPointsPerShot = 7;

}  // namespace

// The comparison is exact: a time scale other than gameSpeed, such as 0, blocks shooting.
bool CoinShoter::CheckShotEnable() {
    return Time::Scale() == GP::gameSpeed;
}

void CoinShoter::OnUpdate() {
    if (GP::nowStep != STEP::GAME || !Input::WasPressedOnScene()) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Camera::Ray ray = camera->RayThrough(Input::Position());
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kTapReach, FieldLayer::kTouch);
    if (!hit || hit->object->tag != FieldTag::kTouchArea || !CheckShotEnable()) return;
    SettingManerger& hub = Hub();
    if (GP::ferverDungeonFlg) {
        if (hub.battleFanction) hub.battleFanction->DoPlayerAttack(CatchType::Plain);
    } else {
        ShotCoin(hit->point.x, hit->point.y, hit->point.z);
    }
    // Reached only by an accepted tap, so a tap elsewhere leaves the skill window open.
    if (hub.gameView) hub.gameView->HideSkillWindow();
}

void CoinShoter::ShotCoin(float x, float y, float z) {
    // Once the enemy is dead a tap costs nothing: no coin falls and no turn passes.
    if (GP::enemyDeadFlg) return;
    if (SoundController* sound = Hub().soundController) sound->SoundPlay(Sfx::CoinShot);
    const Vec3 point{x, y, z};
    switch (CoinsInThisShot()) {
        case 1: InstanceCoin(point); break;
        case 2:
            // Both coins move off the tapped point, which leaves them 0.35 apart. In a trio one
            // stays on the point and the outer two are 0.6 apart.
            InstanceCoin(point - Vec3(0, 0, kPairApart));
            InstanceCoin(point + Vec3(0, 0, kPairApart));
            break;
        default:
            InstanceCoin(point);
            InstanceCoin(point - Vec3(0, 0, kTrioApart));
            InstanceCoin(point + Vec3(0, 0, kTrioApart));
            break;
    }
    TickTurn();
}

// One coin, two or three: by a multi-shot skill, or every so many shots by the leader's.
int CoinShoter::CoinsInThisShot() {
    // An active skill goes before the leader's, and the leader's ShotCount stands still meanwhile.
    int pattern = Dsp(SkillType::MultiShot);
    if (pattern <= 0) {
        if (Leader(LeaderSkillCol::Type) != LeaderSkillType::MultiShot) return 1;
        // With a Value of 5, four shots give one coin each; the fifth resets the count and uses
        // the leader's pattern.
        if (++ShotCount < Leader(LeaderSkillCol::Value)) return 1;
        ShotCount = 0;
        pattern = Leader(LeaderSkillCol::Value2);
    }
    return pattern == 1 ? 2 : 3;
}

void CoinShoter::InstanceCoin(Vec3 point) {
    const Vec3 spawn = point + Vec3(0, kAboveTap, 0);
    int objectId = ObjectId::NormalCoin;
    // The leader's object is rolled for only when no element coin came up, so a leader's 20 yields
    // an object in a little under a fifth of the shots' coins.
    if (Random::Range(0, 100) < kElementCoinChance) {
        // The upper end of the range is left out, so the + 1 brings in AllCoin.
        objectId = Random::Range(ObjectId::FireCoin, ObjectId::AllCoin + 1);
    } else if (Leader(LeaderSkillCol::Type) == LeaderSkillType::ShootObject &&
               Leader(LeaderSkillCol::Value) >= Random::Range(0, 100)) {
        objectId = Leader(LeaderSkillCol::Value2);
    }
    GameObject& object = Hub().coinManager->Place(objectId, spawn, kNoRotation);
    const Camera* camera = Camera::Main();
    const float cameraZ = camera ? camera->Object().WorldPosition().z : 0;
    // The camera's z is taken as the middle. A point 0.5 beyond it gets a sideways push of 15, and
    // one as far on the other side -15. Each coin of a pair or trio uses its own point, so they
    // spread apart.
    if (auto* body = object.Get<RigidBody>()) body->AddForce({kShotForward, 0, kShotSideways * (point.z - cameraZ)});
}

void CoinShoter::TickTurn() {
    SettingManerger& hub = Hub();
    BattleFanction* battle = hub.battleFanction;
    SkillControoler* skills = hub.skillControoler;
    GameView* view = hub.gameView;
    // A limit break holds back the enemy's turn and the challenge's shot count; the steps after
    // this block still run.
    if (!GP::limitBreakFlg) {
        if (Dsp(SkillType::StopEnemyClock) == 0 && GP::jyoutaiijyou[GP::kEnemySlot][Status::Paralysis] == 0) {
            --GP::enemyAttackTurn;
            if (view) view->ShowEnemyTurn();
            // While the enemy is broken, shots use up the break and its skill charge does not
            // move. The shot that brings the count to 0 ends the break.
            if (GP::breakEndCount >= 1) {
                if (--GP::breakEndCount == 0 && battle) battle->EndBreakParam();
            } else if (GP::jyoutaiijyou[GP::kEnemySlot][Status::Seal] == 0 && skills) {
                const SkillControoler::Timer& timer = skills->activeSkillTme[GP::kEnemySlot];
                // A running skill timer holds the charge back, unless that timer itself counts
                // shots.
                if (timer.left <= 0 || timer.countsShots) --GP::enemySkillChageNum;
            }
            if (battle) battle->SetBreakPoint(kBreakPointsPerShot);
        }
        // This stands outside the test for a stopped clock, so a count already at 0 or below still
        // brings the attack.
        if (battle) GP::enemyAttackTurn <= 0 ? battle->CallEnemyAttack() : battle->CheckSkill();
        // The count falls in other modes too, but it is acted on only in a challenge whose row
        // sets a limit of at least 1.
        --GP::charengeDungeonCount;
        if (GP::charengeDungeonFlg && GameData::CharangeDungeonData[GP::areaID][ChallengeCol::ShotLimit] >= 1) {
            if (GP::charengeDungeonCount <= 0) {
                // The leader's resurrection is cleared along with the move to GAMEOVER, so it is
                // no longer set when that step begins.
                GP::leaderSkillParam[LeaderSkillType::Resurrect] = 0;
                GP::charengeDungeonCount = 0;
                GP::nextStep = STEP::GAMEOVER;
            }
            if (hub.gameControoler) hub.gameControoler->ShowShotClock();
        }
    }
    if (battle) {
        if (Dsp(SkillType::HpPerShot) != 0)
            battle->DoHeal(true, Percent(GP::PlayerMaxHP, Dsp(SkillType::HpPerShot)), false);
        if (Dsp(SkillType::BarrierPerShot) != 0) {
            battle->SetVarrider(true, Dsp(SkillType::BarrierPerShot) / 100, true, false);
        }
        if (const int enemyShare = Dsp(SkillType::HpPerShot, GP::kEnemySide); enemyShare != 0) {
            // The share is negative when the party loses HP, and the sign is turned to make a
            // damage: -5 percent of 1000 becomes 50. The damage goes in before the defeat check,
            // which has to see the new HP.
            const int64_t damage = -Percent(GP::PlayerMaxHP, enemyShare);
            battle->SetPlayerDamage(damage, false);
            battle->CheckDefeat();
            battle->ShowDamageText(damage, PopupKind::PartyHurt, false);
            GameView::CameraShake();
        }
    }
    DropLeaderObjects();
    if (skills) skills->SkillChageCountMainus();
    SkillTurnKeika();
    JyoutaiijyouKeika(false);
    CheckGiar(1);
    if (hub.gameControoler) hub.gameControoler->CheckBunasEnemy();
}

void CoinShoter::DropLeaderObjects() {
    if (GP::leaderSkillParam[LeaderSkillType::DropEveryShots] < 1) return;
    // With a Value of 3, two shots only count and the third drops Value3 objects of id Value2.
    // Shots taken while the skill is off do not count.
    if (++objAddCount < Leader(LeaderSkillCol::Value)) return;
    Hub().coinManager->InstanceObj(Leader(LeaderSkillCol::Value2), DropPoint::Sides, Leader(LeaderSkillCol::Value3));
    objAddCount = 0;
}

void CoinShoter::SkillTurnKeika() {
    for (int fighter = 0; fighter < GP::kFighterCount; ++fighter) {
        auto& active = GP::activeSkillValue[fighter];
        if (active[GP::kActiveSkillCount] < 1) continue;
        if (PlayerData::SkillDatas[active[GP::kActiveSkillRow]][SkillCol::DurationMode] != DurationMode::Shots) {
            continue;
        }
        const bool party = fighter < GP::kEnemySlot;
        // Each side has its own freeze: a limit break for the party's skills, StopEnemyClock for
        // the enemy's.
        if (party ? GP::limitBreakFlg : Dsp(SkillType::StopEnemyClock) != 0) continue;
        // The count falls even when there is no skill controller. The skill is switched off on the
        // step from 1 to 0; later shots skip it above.
        if (--active[GP::kActiveSkillCount] == 0 && Hub().skillControoler)
            Hub().skillControoler->OffSkillParam(fighter);
    }
}

// With cureFlg the party's statuses end at once, while the enemy's still lose one turn. Without
// it, as after a shot, everyone's lose one.
void CoinShoter::JyoutaiijyouKeika(bool cureFlg) {
    for (int fighter = 0; fighter < GP::kFighterCount; ++fighter) {
        for (int status = 0; status < Status::Count; ++status) {
            float& turns = GP::jyoutaiijyou[fighter][status];
            // Ended statuses are passed over, so a mark is taken down once, on the turn that
            // brings its status to 0 or below.
            if (turns <= 0) continue;
            turns = cureFlg && fighter < GP::kPartySize ? 0 : turns - 1;
            if (turns <= 0 && Hub().skillControoler)
                Hub().skillControoler->JuoutaiijyouMarkConrooler(fighter, status, false);
        }
    }
}

void CoinShoter::CheckGiar(int addCount) {
    for (int slot = 0; slot < static_cast<int>(GiarCount.size()); ++slot) {
        const int gear = GP::GiarIDs[slot];
        if (gear == kNone || gear >= static_cast<int>(Hub().giarScripts.size())) continue;
        GiarScript* script = Hub().giarScripts[gear];
        // A gear that is running gathers no charge.
        if (!script || script->activeFlg) continue;
        GiarCount[slot] += addCount;
        // Outside the GAME step a full count is kept, and the gear starts at a later call. What
        // goes beyond doCount is lost: 9 plus 3 against a doCount of 10 restarts from 0, not from
        // 2.
        if (GiarCount[slot] >= script->doCount && GP::nowStep == STEP::GAME) {
            GiarCount[slot] = 0;
            script->DoGiar();
        }
    }
}
