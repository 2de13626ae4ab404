/*
 * Runs a battle as a state machine on GlobalParam::nowStep and nextStep: OnUpdate either enters
 * the requested step or serves the current one. A room goes from BattleStanby through GAME to
 * BattleEnd, which leads back to BattleStanby for the next room. GAMEOVER and GAMECLEAR end the
 * run: their entry sets WaitFlg, and Serve shows the result window after a delay. The demo skips
 * that window and goes home by itself, and a resurrection returns to GAME instead. A clear is
 * counted on entry, before Serve picks the window to show.
 */
#include "battle/flow/GameControoler.h"
#include "battle/combat/Fighting.h"

#include "battle/combat/BattleFanction.h"
#include "battle/flow/BattleControls.h"
#include "battle/flow/Rooms.h"
#include "battle/hud/GameView.h"
#include "battle/results/ResultWindow.h"
#include "battle/skills/SkillControoler.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/GuideId.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/MissionId.h"
#include "data/ids/SkillType.h"
#include "data/ids/Status.h"
#include "data/ids/Upgrade.h"
#include "field/building/GutterWall.h"
#include "field/gimmicks/BunasTagetObj.h"
#include "field/objects/CoinManager.h"
#include "field/slot/SlotScript.h"
#include "guide/TyutorealControoler.h"
#include "home/sound/SoundController.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/TimeHold.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/hub/SettingManerger.h"
#include "state/rules/RunGround.h"
#include "theme/Marks.h"

namespace {

constexpr float kStandbySeconds = 1;
constexpr float kDefeatResultSeconds = 2;
constexpr float kClearResultSeconds = 5;
constexpr float kGuideDelay = 0.1f;
constexpr float kRezarectionDelay = 0.01f;
constexpr float kBossMusicDelay = 2.5f;
constexpr float kDemoHomeDelay = 3.5f;
constexpr float kStonesShownDelay = 3;
// The bonus target: a chance in a hundred per shot, and the wait before it appears.
constexpr int kBonusTargetChance = 3;
// Seconds by which the wait for the next target may shift, up or down, after each one.
constexpr float kBonusTargetDrift = 0.5f;
constexpr float kBonusTargetSide = 0.6f;
// Magic stones for a challenge, by its slot.
constexpr int kChallengeStones = 150;
constexpr int kFinalArenaRound = 3;

// An id outside the table reads its nearest end: in a table of 20 rows, -1 gives row 0 and 25
// gives row 19. The table must have at least one row, or the clamp's bounds would cross.
const Row<int, LeaderSkillCol>& LeaderSkill() {
    return PlayerData::LeaderSkillDatas[std::clamp(GlobalParam::leaderSkillId, 0,
                                                   PlayerData::LeaderSkillDatas.Rows() - 1)];
}

}  // namespace

// Defined here, where BattleControls is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GameControoler::GameControoler() = default;
GameControoler::~GameControoler() = default;

int GameControoler::GetAreaID() {
    return Rooms::AreaRow();
}

void GameControoler::OnUpdate() {
    // An open guide holds the run: what is asked meanwhile waits for it to close.
    if (GlobalParam::nowStep == STEP::TYUTOREAL) return;
    if (GlobalParam::nextStep == STEP::NONE) return Serve(GlobalParam::nowStep);
    // While Enter runs, nowStep is still the old step. An entry action must not write nextStep
    // itself: the two lines below would make that step current without its entry, then clear the
    // request. Entry actions that lead on to another step do so through a delayed Invoke.
    Enter(GlobalParam::nextStep);
    GlobalParam::nowStep = GlobalParam::nextStep;
    GlobalParam::nextStep = STEP::NONE;
}

void GameControoler::Enter(STEP step) {
    switch (step) {
        case STEP::GAMESTANDBY: return EnterGameStandby();
        case STEP::BattleStanby: return EnterBattleStanby();
        case STEP::GAME: return EnterGame();
        case STEP::BattleEnd: return EnterBattleEnd();
        case STEP::GAMEOVER: return EnterGameOver();
        case STEP::GAMECLEAR: return EnterGameClear();
        default: return;
    }
}

void GameControoler::Serve(STEP step) {
    switch (step) {
        case STEP::GAME:
            // The timer runs only during a fight with a target pending, and what it has gathered
            // is kept between rooms. The threshold starts at 2 s and is shifted after each target,
            // for example to 2.3 s for the next one.
            if (!bunasEnemyInstanceFlg) return;
            bunasEnemyCheckAddTime += Time::Delta();
            if (bunasEnemyCheckAddTime < bunasEnemyCheckTime) return;
            InstanceBunasEnemy();
            bunasEnemyCheckAddTime = 0;
            bunasEnemyCheckTime += Random::Range(-kBonusTargetDrift, kBonusTargetDrift);
            bunasEnemyInstanceFlg = false;
            return;
        case STEP::GAMEOVER:
            if (WaitForResult(kDefeatResultSeconds)) results_->ShowDefeat();
            return;
        case STEP::GAMECLEAR:
            if (!WaitForResult(kClearResultSeconds)) return;
            // CountClear has already raised the round: counted from 0, the first two wins leave 1
            // and 2 and lead to the next round, while the third leaves 3 and shows the clear.
            if (GlobalParam::togijyouFlg && GlobalParam::togijyouRoundNum < kFinalArenaRound)
                return results_->ShowNextRound();
            return results_->ShowClear();
        case STEP::BattleStanby:
            waitAttTime += Time::Delta();
            if (waitAttTime <= kStandbySeconds) return;
            // A blow that felled the party while its enemy was dying could not end the run then; it does here,
            // before the party plays on in the next room.
            GlobalParam::nextStep = GlobalParam::PlayerHP > 0 ? STEP::GAME : STEP::GAMEOVER;
            // WaitForResult counts in the same field; left at 1 s, it would bring a later result
            // window a second early.
            waitAttTime = 0;
            return;
        case STEP::BattleEnd: GlobalParam::nextStep = STEP::BattleStanby; return;
        default: return;
    }
}

// Returns true in a single frame, once the time gathered exceeds `seconds`, because it drops
// WaitFlg as it does so. Until an entry action sets the flag, no time is gathered.
bool GameControoler::WaitForResult(float seconds) {
    if (!WaitFlg) return false;
    waitAttTime += Time::Delta();
    if (waitAttTime <= seconds) return false;
    WaitFlg = false;
    return true;
}

void GameControoler::EnterGameStandby() {
    SetGiarDatas();
    Hub().gameView->ShowEnemyHPBar(false);
    Hub().gameView->StartShowGameText(GameView::StageTitle);
    const auto& leader = LeaderSkill();
    // The starting objects are left out while LoadGameDataFlg is set, so a resumed run does not
    // receive them a second time.
    if (leader[LeaderSkillCol::Type] == LeaderSkillType::StartObjects && !Saved::Flag(Key::LoadGameDataFlg) &&
        Hub().coinManager) {
        Hub().coinManager->InstanceObj(leader[LeaderSkillCol::Value2], 0, leader[LeaderSkillCol::Value]);
    }
}

void GameControoler::EnterBattleStanby() {
    Hub().gameView->StartDoorAnimation();
    if (BattleFanction* rules = Hub().battleFanction) rules->EnemyEncount();
    SaveGameData();
    // bossFlg was set for this room by EnterBattleEnd when the last one ended. During a limit
    // break the warning still shows, but the music is left alone.
    if (!GlobalParam::bossFlg) return;
    Hub().gameView->StartShowGameText(GameView::BossWarning);
    if (GlobalParam::limitBreakFlg) return;
    Hub().soundController->CallBGMStop();
    Invoke("StartBossBGM", kBossMusicDelay, [this] { StartBossBGM(); });
}

void GameControoler::EnterGame() {
    Hub().gameView->ShowEnemyHPBar(true);
    GlobalParam::enemyDeadFlg = false;
    CallTutorial();
}

void GameControoler::EnterBattleEnd() {
    GameView& view = *Hub().gameView;
    view.ShowEnemyHPBar(false);
    view.HideSkillWindow();
    Hub().soundController->SoundPlay(Sfx::EnemyDefeated);
    view.EndCombo();

    SkillControoler& skills = *Hub().skillControoler;
    // From here to the end of the loop, whatever still acts on the enemy's slot is ended: the
    // break, the active skill and each status with its mark. The slot is reused by the next enemy,
    // which would otherwise inherit them.
    if (GlobalParam::breakEndCount > 0 && Hub().battleFanction) Hub().battleFanction->EndBreakParam();
    if (skills.HasActiveSkill(GlobalParam::kEnemySlot)) {
        skills.activeSkillTme[GlobalParam::kEnemySlot] = {};
        skills.OffSkillParam(GlobalParam::kEnemySlot);
    }
    for (int status = 0; status < Status::Count; ++status) {
        GlobalParam::jyoutaiijyou[GlobalParam::kEnemySlot][status] = 0;
        skills.JuoutaiijyouMarkConrooler(GlobalParam::kEnemySlot, status, false);
    }
    // The treasury's bar reaches further with every room.
    if (GlobalParam::ferverDungeonFlg) GlobalParam::DoSkillParam[SkillType::PusherReach][GlobalParam::kPartySide] += 5;

    // The room number goes up first, so bossFlg and the label speak of the room ahead.
    ++GlobalParam::nowRoomID;
    GlobalParam::bossFlg = Rooms::IsBossRoom(GlobalParam::nowRoomID);
    ShowRoomsLabel();
}

void GameControoler::EnterGameOver() {
    Device::KeepScreenAwake(false);
    TimeHold::RunAt(1);
    Hub().gameView->HideSkillWindow();
    if (Hub().criticalZone) Hub().criticalZone->SetActive(false);
    if (GlobalParam::demoBattleFlg) return EndDemo();

    int& resurrections = GlobalParam::leaderSkillParam[LeaderSkillType::Resurrect];
    // The resurrection is spent before it is used, so a second defeat goes on to the result. This
    // return comes before WaitFlg and the saved run are touched, so no result window falls due and
    // the run can go on.
    if (resurrections >= 1) {
        resurrections = 0;
        // The delay puts the request for GAME after OnUpdate has finished with this step and
        // cleared nextStep.
        Invoke("DoRezarection", kRezarectionDelay, [this] { DoRezarection(); });
        return;
    }
    Hub().soundController->CallBGMStop();
    WaitFlg = true;
    Hub().gameView->StartShowGameText(GameView::Defeat);
    Saved::SetFlag(Key::LoadGameDataFlg, false);
    SaveGetItems();
}

void GameControoler::DoRezarection() {
    GlobalParam::nextStep = STEP::GAME;
    // Undoes the plain speed of 1 that EnterGameOver set.
    TimeHold::RunAtGameSpeed();
    // The leader skill's value is a percentage of the maximum, and the fraction is dropped: 30
    // with 1234 HP gives 37020 / 100 = 370.
    const auto share = static_cast<float>(GlobalParam::PlayerMaxHP * LeaderSkill()[LeaderSkillCol::Value]);
    GlobalParam::PlayerHP = static_cast<int32_t>(share / 100);
    Saved::SetFlag(Key::DoRezarection);
}

void GameControoler::EnterGameClear() {
    Device::KeepScreenAwake(false);
    TimeHold::RunAt(1);
    Hub().soundController->CallBGMStop();
    Hub().gameView->ShowEnemyHPBar(false);
    Hub().gameView->HideSkillWindow();
    if (GlobalParam::demoBattleFlg) return EndDemo();

    WaitFlg = true;
    Saved::SetFlag(Key::LoadGameDataFlg, false);
    Hub().gameView->StartShowGameText(GameView::Victory);
    if (Hub().criticalZone) Hub().criticalZone->SetActive(false);
    CountClear();
    for (const auto& wall : Hub().wallObj) {
        if (wall) wall->Raise();
    }
    if (GlobalParam::slotGimicFlg && Hub().slotScript) Hub().slotScript->StopSlot();
    // Called after CountClear, so the clear is recorded before the finds are banked.
    SaveGetItems();
}

// What a clear counts for, by the mode of the run.
void GameControoler::CountClear() {
    if (GlobalParam::charengeDungeonFlg) {
        // Slot 0 pays 150 stones, slot 1 pays 300, slot 2 pays 450.
        const int stones = kChallengeStones * GlobalParam::charengeDungeonPos + kChallengeStones;
        Saved::AddToCount(Key::CharengeClearCount);
        Wallet::Add(Key::OrbGatyaPoint, stones);
        Saved::AddToCount(Key::GiftMissonProgress(MissionId::Challenges));
        Saved::SetFlag(Key::CharengeDungeonClearFlg(GlobalParam::charengeDungeonPos));
        // The stones are already in the wallet; this only announces them, after the victory text
        // has had some time.
        Invoke("ShowGetOrbCjket", kStonesShownDelay,
               [stones] { Hub().gameView->ShowGetItemInfo(theme::Goods::MagicStone, stones); });
        return;
    }
    if (GlobalParam::togijyouFlg) {
        ++GlobalParam::togijyouRoundNum;
        // A round short of the last is only stored, so that the next one can carry on from it; the
        // reward waits for the third win.
        if (GlobalParam::togijyouRoundNum < kFinalArenaRound) {
            Prefs::SetInt(Key::TogijyouRoundNum, GlobalParam::togijyouRoundNum);
            return;
        }
        const int rank = GlobalParam::togijyouRankID;
        // Only a rank above the best one cleared pays, so repeating a rank earns nothing here.
        // Without a stored rank, the first clear counts whatever its number.
        if (!Prefs::HasKey(Key::ClearTogijyouRankID) || rank > Prefs::GetInt(Key::ClearTogijyouRankID)) {
            Prefs::SetInt(Key::ClearTogijyouRankID, rank);
            Saved::AddToCount(Key::GiftMissonProgress(MissionId::ArenaRanks));
            Saved::AddToCount(Key::MusouPower(RunGround::ArenaRank()[ArenaCol::Reward]));
        }
        // Only the stored round goes back to 0. The one in memory stays at 3, which is how Serve
        // tells the final win.
        Prefs::SetInt(Key::TogijyouRoundNum, 0);
        results_->HideAgain();
        return;
    }
    if (GlobalParam::ferverDungeonFlg) return;
    // The record only rises: with 7 stored, clearing floor 5 changes nothing and clearing 8 stores
    // 8. The mission's progress is set to the floor's number rather than added to.
    if (!Prefs::HasKey(Key::LastClearArea) || GlobalParam::areaID > Prefs::GetInt(Key::LastClearArea)) {
        Prefs::SetInt(Key::LastClearArea, GlobalParam::areaID);
        Prefs::SetInt(Key::GiftMissonProgress(MissionId::Floors), GlobalParam::areaID);
    }
}

// The demo pays nothing and leads home by itself.
void GameControoler::EndDemo() {
    // Gems and gold are emptied before Store, so the demo's earnings are not written. WaitFlg
    // stays unset on this path, so Serve opens no result window.
    GlobalParam::haveGem = 0;
    GlobalParam::haveGold = 0;
    Wallet::Store();
    Saved::SetFlag(Key::LoadGameDataFlg, false);
    Invoke("GoToHome", kDemoHomeDelay, [this] { BackHomeButton(Home); });
    Saved::SetFlag(Key::DemoEndFlg);
}

void GameControoler::CallTutorial() {
    const auto seen = [](int guide) { return Saved::GuideSeen(guide); };
    const int area = GlobalParam::areaID;
    const std::pair<int, bool> ladder[] = {
        {GuideId::DemoStart, GlobalParam::demoBattleFlg},
        {GuideId::BattleBasics, true},
        {GuideId::TreasuryBattle, GlobalParam::ferverDungeonFlg},
        {GuideId::ElementCoins, seen(GuideId::Town)},
        {GuideId::BurstReady, Saved::HasUpgrade(Upgrade::BurstUnlock)},
        {GuideId::AutoMode, area >= 3},
        {GuideId::Elements, area >= 2},
        {GuideId::BonusTarget, area >= 5},
        {GuideId::EnemyBreak, Saved::HasUpgrade(Upgrade::BreakUnlock)},
    };
    // The order of the ladder is the priority: the first guide that is both due and unread is
    // shown and the rest wait for a later entry into GAME. On floor 3, for instance, AutoMode
    // comes before Elements although both are due. The short delay lets OnUpdate make GAME the
    // current step first.
    for (const auto& [guide, due] : ladder) {
        if (!due || seen(guide)) continue;
        Invoke("CallTyutoreal" + std::to_string(guide), kGuideDelay, [guide] {
            if (Hub().tyutorealControoler) Hub().tyutorealControoler->CallShowText(guide);
        });
        return;
    }
}

void GameControoler::CheckBunasEnemy() {
    if (Random::Range(0, 100) < kBonusTargetChance) bunasEnemyInstanceFlg = true;
}

void GameControoler::InstanceBunasEnemy() {
    const Vec3 place{Random::Range(BunasTagetObj::kPlaceX[0], BunasTagetObj::kPlaceX[1]),
                     Random::Range(BunasTagetObj::kPlaceY[0], BunasTagetObj::kPlaceY[1]),
                     Random::Range(-kBonusTargetSide, kBonusTargetSide)};
    BunasTagetObj::Create(place);
}

void GameControoler::EnemyShake(float shakePower, float shakeTime) {
    GameObject* enemy = Hub().battleFanction ? Hub().battleFanction->instanceEnemyObj.Get() : nullptr;
    if (GlobalParam::nowStep != STEP::GAME || !enemy || !Hub().enemyObjBuildPos) return;
    // A shake cut short can leave the enemy off its place, so it is put back before the new one
    // starts; otherwise the offsets could add up.
    if (shakeTween) shakeTween->Kill();
    const Vec3 home = Hub().enemyObjBuildPos->position;
    enemy->position = home;
    // The enemy may be gone when the shake ends, so the callback holds a handle and tests it.
    Handle<GameObject> shaken = *enemy;
    shakeTween = Tween::On(*enemy).Shake({0, 0, shakePower}, shakeTime, 15, 90).OnComplete([shaken, home] {
        if (shaken) shaken->position = home;
    });
}

void GameControoler::StartBossBGM() {
    // The run may have ended during the delay since the warning, and the boss track must not start
    // over the result.
    if (Fighting::RunIsOver()) return;
    int track = Bgm::Boss;
    if (GlobalParam::togijyouFlg || GlobalParam::ferverDungeonFlg) {
        track = Bgm::ArenaBoss;
    } else if (GlobalParam::charengeDungeonFlg || GameData::AreaData[GetAreaID()][AreaCol::BossMusic] == 1) {
        track = Bgm::MarkedBoss;
    }
    Hub().soundController->CallBGMChange(track);
}

void GameControoler::ShowShotClock() {
    // A challenge without a shot limit, like the other modes, passes kNone, which hides the clock.
    // A count below zero is shown as 0.
    const bool limited = GlobalParam::charengeDungeonFlg && RunGround::Challenge()[ChallengeCol::ShotLimit] >= 1;
    controls_->ShowShotClock(limited ? std::max(GlobalParam::charengeDungeonCount, 0) : kNone);
}
