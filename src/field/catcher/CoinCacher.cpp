/*
 * Turns whatever falls into the trough, or into one of its two zones, into a result in the battle
 * or the wallet. The trigger handler sorts objects by tag: boxes go straight to CatchBox, while
 * coins fill the burst gauge and then pass through Resolve, which picks the effect by kind and by
 * the zone of this catcher. Running values such as the gauge, the enemy's turn counter and the
 * dark zone's hit count live in GlobalParam, so all catchers share them. Power potions and abyss
 * jars open the zones, which close by timer or, for the dark one, after enough hits.
 */
#include "field/catcher/CoinCacher.h"

#include "battle/combat/BattleFanction.h"
#include "battle/hud/GameView.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/SkillControoler.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/Element.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/ObjectId.h"
#include "data/ids/ObjectKind.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"
#include "data/ids/Upgrade.h"
#include "field/FieldTags.h"
#include "field/SkillsInForce.h"
#include "field/catcher/CatchRules.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "field/pools/PoolManerger.h"
#include "field/slot/SlotScript.h"
#include "home/sound/SoundController.h"
#include "platform/core/Random.h"
#include "state/Arithmetic.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"

namespace {

using GP = GlobalParam;
using SkillsInForce::Dsp;
using SkillsInForce::Leader;
using namespace CatchRules;

// Share of the full gauge that one catch gives. With no bonus or cut, the 34th catch fills an
// empty gauge.
constexpr float kBurstGainShare = 0.03f;
constexpr int kCriticalExtraCoins = 2;
constexpr float kDarkZoneSeconds = 10;
constexpr float kCriticalZoneSeconds = 15;
// Coins that the dark zone takes before it closes ahead of its timer.
constexpr int kDarkZoneHits = 5;
constexpr float kDarkZoneHurt = 0.035f;
constexpr int kGemsPerFactor = 2;
constexpr int kArenaOrbPoints = 5;
constexpr int kOrbPoints = 10;
constexpr int kMaterialKinds = 4;

int Cell(int objectId, CoinCol column) {
    return GameData::CoinData[objectId][column];
}

bool IsOver() {
    return GP::nowStep == STEP::GAMEOVER || GP::nowStep == STEP::GAMECLEAR;
}

SoundController* Sound() {
    return Hub().soundController;
}
void Play(int sound) {
    if (SoundController* controller = Sound()) controller->SoundPlay(sound);
}

}  // namespace

void CoinCacher::OnStart() {
    // Worked out once at the start. With a full gauge of 1000 a catch gives 30, and a challenge
    // dungeon with a cut of 50 leaves 15.
    baseLimitChageNum = GP::maxLimitBreakPoint * kBurstGainShare;
    if (GP::charengeDungeonFlg) {
        const int cut = GameData::CharangeDungeonData[GP::areaID][ChallengeCol::BurstGainCut];
        if (cut >= 1) baseLimitChageNum -= baseLimitChageNum * static_cast<float>(cut) / 100;
    }
}

void CoinCacher::OnTriggerEnter(GameObject& other) {
    auto* caught = other.Get<CoinEffect>();
    if (!caught || !caught->IsOnField()) return;
    if (other.tag == FieldTag::kCoin) Catch(*caught);
    if (other.tag == FieldTag::kTreasureBox) CatchBox(*caught);
}

void CoinCacher::Catch(CoinEffect& caught) {
    // The gauge fills first and whatever the kind, so even an object that Resolve turns down still
    // counts towards the burst.
    FillBurstGauge();
    Resolve(caught);
    // Removal comes last because Resolve still reads the object's id and position. It does not
    // depend on the result of Resolve.
    caught.removeCoin();
}

void CoinCacher::FillBurstGauge() {
    if (GP::limitBreakFlg || GP::limitBreakEndFlg || !Saved::HasUpgrade(Upgrade::BurstUnlock)) return;
    // A full gauge stops here, so LimitBreakRedy is called just by the catch that crosses the
    // maximum and not by those after it.
    if (GP::nowLimitBreakPoint >= GP::maxLimitBreakPoint) return;
    const float b = baseLimitChageNum;
    // The leader's bonus is a percentage of the base gain: a base of 30 with a bonus of 20 adds
    // 36. The sum may pass the maximum, so the tests use >= and not equality.
    GP::nowLimitBreakPoint += b + b * static_cast<float>(GP::leaderSkillParam[LeaderSkillType::BurstGain]) / 100;
    if (GP::nowLimitBreakPoint >= GP::maxLimitBreakPoint && Hub().gameView) Hub().gameView->LimitBreakRedy();
}

// Boxes skip both the burst gauge and Resolve, so neither the zone nor the step of the battle
// changes what they give.
void CoinCacher::CatchBox(CoinEffect& box) {
    if (BattleFanction* battle = Hub().battleFanction) {
        battle->GetItem(box.coinValue == ObjectId::GoldChest ? 1 : 0, kNone, kNone);
    }
    if (Hub().Pool) Hub().Pool->InstangeObj6(box.Object().WorldPosition());
    Play(Sfx::TreasureCaught);
    box.removeCoin();
}

bool CoinCacher::Resolve(CoinEffect& caught) {
    SettingManerger& hub = Hub();
    BattleFanction* battle = hub.battleFanction;
    const int id = caught.coinValue;
    // An id without a row in the coin table counts as a Bomb, for which the switch has no case, so
    // it ends in the default. Cell must not be called for such an id, which is why the parameter
    // below is 0 for bombs.
    const int kind = GameData::CoinData.Has(id) ? Cell(id, CoinCol::Kind) : ObjectKind::Bomb;
    const int param = kind == ObjectKind::Bomb ? 0 : Cell(id, CoinCol::Param);
    const Vec3 at = caught.Object().WorldPosition();
    const bool critical = zone_ == Zone::Critical, dark = zone_ == Zone::Dark, over = IsOver();
    // The kinds that harm, heal or hasten do nothing once the battle is over, nor in the critical zone.
    const bool quiet = over || critical;

    switch (kind) {
        case ObjectKind::Coin:
        case ObjectKind::ElementCoin:
            // In the dark zone a coin never reaches CoinHit: it earns no gold, makes no attack and
            // heals nobody.
            if (dark) return DarkZoneDamaege(at), true;
            if (critical) {
                // The extra coins have the caught coin's id. Plain ones drop at the sides and
                // element ones in the middle, and the caught coin still has its own effect through
                // CoinHit.
                hub.coinManager->InstanceObj(id, kind == ObjectKind::Coin ? DropPoint::Sides : DropPoint::Middle,
                                             kCriticalExtraCoins);
                if (hub.Pool) hub.Pool->InstangeObj6(at);
                Play(Sfx::CriticalCaught);
            } else {
                Good(at, Sfx::CoinCaught);
            }
            CoinHit(caught, kind);
            return true;
        case ObjectKind::Jewel:
            // A jewel is lost in the dark zone, but it does not count as one of the hits that
            // close the zone, since DarkZoneDamaege alone counts them.
            if (dark) return Bad(at, Sfx::HarmfulCaught), true;
            Good(at, Sfx::CoinCaught);
            Wallet::EarnGold(AddPercent(GetState::GetCoinValue(Cell(id, CoinCol::Gold)),
                                        GP::leaderSkillParam[LeaderSkillType::Gold]));
            return true;
        case ObjectKind::Potion:
            // Tests only the end of the battle and not quiet, because a potion still heals in the
            // critical zone.
            if (over) return false;
            if (dark) return Bad(at, Sfx::Heal), true;
            if (battle) {
                const int64_t h = Percent(GP::PlayerMaxHP, param);
                // The boosts of both sides are added into one percentage, so a negative value on
                // the enemy's side lowers the heal.
                const int boost = Dsp(SkillType::PotionBoost) + Dsp(SkillType::PotionBoost, GP::kEnemySide);
                battle->DoHeal(true, AddPercent(h, boost), true);
            }
            Good(at, Sfx::Heal);
            return true;
        case ObjectKind::StatusPotion:
            if (quiet) return false;
            CatchStatusPotion(param, Cell(id, CoinCol::StatusTurns));
            Bad(at, Sfx::HarmfulCaught);
            return true;
        case ObjectKind::SpikeBall:
            if (over) return false;
            // The damage goes through a named timer with no delay. The lambda looks the battle up
            // again when it runs and does not keep the pointer found above.
            Invoke("CallDoBomb", 0, [] {
                if (BattleFanction* fight = Hub().battleFanction) fight->DoBomDamage();
            });
            if (hub.Pool) hub.Pool->InstangeObj5(at);
            Play(Sfx::Bomb);
            return true;
        case ObjectKind::Gem: {
            // A factor of 3 gives 6 gems, or 3 in the arena outside a challenge dungeon. The floor
            // of one below covers a factor of 0.
            int gems = kGemsPerFactor * Cell(id, CoinCol::Gold);
            if (GP::togijyouFlg && !GP::charengeDungeonFlg) gems /= 2;
            Wallet::EarnGems(std::max(gems, 1));
            Good(at, Sfx::TreasureCaught);
            return true;
        }
        case ObjectKind::OrbPoint:
            Wallet::Earn(Key::OrbGatyaPoint, GP::togijyouFlg && !GP::charengeDungeonFlg ? kArenaOrbPoints : kOrbPoints);
            Good(at, Sfx::TreasureCaught);
            return true;
        case ObjectKind::DarkPotion:
            if (quiet) return false;
            if (battle) battle->DoHeal(false, Percent(GP::EnemyMaxHP, param), true);
            Bad(at, Sfx::HarmfulCaught);
            return true;
        case ObjectKind::DeadCoin:
            if (quiet) return false;
            // A negative parameter brings the enemy's attack nearer: from 2 turns, -2 gives 0 and
            // the enemy attacks at once. The counter is shown after that, so the display has
            // whatever value the attack leaves.
            GP::enemyAttackTurn += param;
            if (GP::enemyAttackTurn <= 0 && battle) battle->CallEnemyAttack();
            if (hub.gameView) hub.gameView->ShowEnemyTurn();
            Bad(at, Sfx::HarmfulCaught);
            return true;
        case ObjectKind::AbyssJar:
            if (quiet) return false;
            CatchAbyssJar();
            Bad(at, Sfx::HarmfulCaught);
            return true;
        case ObjectKind::PowerPotion:
            // Does nothing in the dark zone but works in the critical one, so quiet would be the
            // wrong test here.
            if (over || dark) return false;
            CatchPowerPotion();
            Good(at, Sfx::Heal);
            return true;
        case ObjectKind::SkillCoin:
            if (quiet) return false;
            CatchSkillCoin(param);
            // Uses the same split as CatchSkillCoin: from 1 up the coin adds charge and counts as
            // harmful, below that it helps the party.
            param >= 1 ? Bad(at, Sfx::HarmfulCaught) : Good(at, Sfx::CoinCaught);
            return true;
        case ObjectKind::SlotCoin:
            if (over) return false;
            if (hub.slotScript) hub.slotScript->SetSlotCoin();
            Good(at, Sfx::CoinCaught);
            return true;
        case ObjectKind::BarrierCore:
            // Like gems and orb points, the barriers and the material box test neither the zone
            // nor the end of the battle.
            if (battle) battle->SetVarrider(true, param, true, false);
            Good(at, Sfx::Barrier);
            return true;
        case ObjectKind::DarkBarrier:
            if (battle) battle->SetVarrider(false, param, true, false);
            Bad(at, Sfx::HarmfulCaught);
            return true;
        case ObjectKind::MaterialBox: {
            const int material = Random::Range(0, kMaterialKinds);
            Wallet::Earn(Key::HaveBuildItem(material), 1);
            if (hub.gameView) hub.gameView->GetSozaiWindow(material);
            return true;
        }
        default: return false;
    }
}

void CoinCacher::CoinHit(CoinEffect& caught, int kind) {
    const int id = caught.coinValue;
    BattleFanction* battle = Hub().battleFanction;
    // The id is tested before the kind, so a dark coin stays a dark coin even if its row calls it
    // an element coin.
    const int type = id == ObjectId::DarkCoin          ? CatchType::DarkCoin
                     : kind == ObjectKind::ElementCoin ? CatchType::OfElement(Cell(id, CoinCol::Param))
                                                       : CatchType::Plain;
    if (battle) battle->CathCoin(type);
    Wallet::EarnGold(
        AddPercent(GetState::GetCoinValue(Cell(id, CoinCol::Gold)), GP::leaderSkillParam[LeaderSkillType::Gold]));
    if (Dsp(SkillType::HealPerCatch) >= 1) CoinHeal(Dsp(SkillType::HealPerCatch), false);
    // The enemy's side of this skill holds a negative number in ten-thousandths of the party's
    // maximum HP. The minus sign turns it into damage: -50 with 10000 HP costs 50.
    if (const int hurt = Dsp(SkillType::HealPerCatch, GP::kEnemySide); hurt < 0) {
        HurtParty(-TenThousandths(GP::PlayerMaxHP, hurt), PopupKind::PartyHurt);
    }
    if (kind == ObjectKind::Coin) {
        const int coinHeal = GP::leaderSkillParam[LeaderSkillType::CoinHeal];
        // The heal factor only switches this heal on. Its amount comes from the party's defence
        // and the leader's value.
        if (coinHeal >= 1 && Cell(id, CoinCol::HealFactor) >= 1 && battle) {
            battle->DoHeal(true, TenThousandths(GP::PlayerDEF, coinHeal), false);
        }
    } else {
        AfterElementCoin(id);
    }
}

void CoinCacher::AfterElementCoin(int objectId) {
    SettingManerger& hub = Hub();
    const int element = Cell(objectId, CoinCol::Param);
    // For this leader skill Value2 is the element whose coins count, and Value3 the element a unit
    // must have to gain attack, with kNone letting every unit gain.
    if (const int bonus = GP::leaderSkillParam[LeaderSkillType::AtkPerCatch];
        bonus >= 1 && element == Leader(LeaderSkillCol::Value2)) {
        for (int slot = 0; slot < GP::kPartySize; ++slot) {
            const int unit = GP::PartyUnitID[slot];
            if (unit == kNone) continue;
            const int wanted = Leader(LeaderSkillCol::Value3);
            if (wanted != kNone && PlayerData::UnitDatas[unit][UnitCol::Element] != wanted) continue;
            // The bonus piles up with each catch, so the addition saturates.
            GP::PlayerTotalAddATK[slot] = SatAdd(GP::PlayerTotalAddATK[slot], bonus);
        }
        if (hub.skillControoler) hub.skillControoler->ShowParamMarks();
    }
    // The same columns mean something else for this skill: Value3 is the object that must be
    // caught, Value2 the object to drop and Value how many.
    if (GP::leaderSkillParam[LeaderSkillType::DropOnCatch] >= 1 && objectId == Leader(LeaderSkillCol::Value3)) {
        hub.coinManager->InstanceObj(Leader(LeaderSkillCol::Value2), DropPoint::Sides, Leader(LeaderSkillCol::Value));
    }
    // A reference into the status table, so the changes below are stored directly. A water coin
    // delays a frozen enemy by one turn, while a fire coin takes 1 off the freeze: 2.5 goes to
    // 1.5, 0.5 and then 0, where the mark is cleared.
    float& freeze = GP::jyoutaiijyou[GP::kEnemySlot][Status::Freeze];
    if (freeze > 0) {
        if (element == Element::Water) {
            ++GP::enemyAttackTurn;
            if (hub.gameView) hub.gameView->ShowEnemyTurn();
        } else if (element == Element::Fire) {
            freeze -= 1;
            if (freeze <= 0) {
                freeze = 0;
                if (hub.skillControoler)
                    hub.skillControoler->JuoutaiijyouMarkConrooler(GP::kEnemySlot, Status::Freeze, false);
            }
        }
    }
}

void CoinCacher::DarkZoneDamaege(Vec3 position) {
    // Outside the GAME step the party takes no damage, yet the coin still counts as a hit below.
    if (GP::nowStep == STEP::GAME) {
        HurtParty(ToInt64(static_cast<float>(GP::PlayerMaxHP) * kDarkZoneHurt), PopupKind::Poison);
        Bad(position, Sfx::HarmfulCaught);
    }
    // The fifth hit closes the zone early, and OffDarkZone sets the count back to 0.
    if (++GP::dearkZoneCount >= kDarkZoneHits) OffDarkZone();
}

void CoinCacher::CatchStatusPotion(int status, int turns) {
    constexpr int kChance = 50;
    if (SkillControoler* skills = Hub().skillControoler) {
        skills->DoJyoutaiijyou(false, status, turns, kChance);
        skills->ShowJoutaiijyouEff(false, status);
    }
}

void CoinCacher::CatchSkillCoin(int change) {
    SettingManerger& hub = Hub();
    SkillControoler* skills = hub.skillControoler;
    if (!skills) return;
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        if (GP::PartyUnitID[slot] == kNone) continue;
        // Below 1 each filled slot only gets SkillCheker. Otherwise slots without an active skill
        // are charged, and the panel is refreshed for charged and uncharged slots alike.
        if (change < 1) {
            skills->SkillCheker(slot);
            continue;
        }
        if (!skills->HasActiveSkill(slot)) skills->AddCharge(slot, change);
        if (CharaWindow* panel = hub.charaWindow[slot]) panel->SetSkillCount();
    }
}

void CoinCacher::CatchAbyssJar() {
    if (auto* zone = DarkZone ? DarkZone->Get<CatchZone>() : nullptr) zone->Open(kDarkZoneSeconds);
    // A jar caught while the zone is open also clears the count, so the zone gets its full time
    // and five hits again.
    GP::dearkZoneCount = 0;
}

void CoinCacher::CatchPowerPotion() {
    if (auto* zone = criticalZone2 ? criticalZone2->Get<CatchZone>() : nullptr) zone->Open(kCriticalZoneSeconds);
}

void CoinCacher::OffDarkZone() {
    if (auto* zone = DarkZone ? DarkZone->Get<CatchZone>() : nullptr) zone->Close();
    GP::dearkZoneCount = 0;
}

void CoinCacher::OffCriticalZone() {
    if (auto* zone = criticalZone2 ? criticalZone2->Get<CatchZone>() : nullptr) zone->Close();
}

void CatchZone::Open(float seconds) {
    SetActive(true);
    // Drops the earlier deadline, which would otherwise close the zone too soon. Opened for 10
    // seconds and again 6 seconds later, it closes at 16 and not at 10.
    CancelInvoke(kClose);
    Invoke(kClose, seconds, [this] { Close(); });
}

void CatchZone::Close() {
    // Needed when the zone closes ahead of its time, so that no pending call is left behind.
    CancelInvoke(kClose);
    SetActive(false);
}

void CoinCacher::Good(Vec3 position, int sound) const {
    if (Hub().Pool) Hub().Pool->InstangeObj2(position);
    Play(sound);
}

void CoinCacher::Bad(Vec3 position, int sound) const {
    if (Hub().Pool) Hub().Pool->InstangeObj1(position);
    Play(sound);
}
