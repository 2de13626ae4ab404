/*
 * Answers the HUD's buttons, fires the automatic shots and leads out of the scene. The speed and
 * automatic switches share a pattern: each changes GlobalParam, stores the choice in Prefs and has
 * BattleControls repaint the button. AutoShot is a routine that lives as long as its switch is on.
 * The exits pass through BackHomeButton, which banks the finds and loads the next scene after a
 * second.
 */
#include "battle/flow/BattleControls.h"
#include "battle/flow/GameControoler.h"
#include "battle/party/CharaWindow.h"
#include "battle/results/ResultWindow.h"
#include "data/ids/SkillType.h"
#include "field/shooter/CoinShoter.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/sound/SoundController.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "state/TimeHold.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/hub/SettingManerger.h"

namespace {

constexpr float kNormalButtonSpeed = 1.1f;
constexpr float kDoubleSpeed = 2;
constexpr float kLeaveSeconds = 1;
// The auto shot's volley: three coins 0.15 s apart, left, right and in the middle, then a breath.
constexpr float kVolleyGap = 0.15f;
constexpr float kVolleyPause = 1;
constexpr Vec3 kAim{-3, 1, 0};
constexpr float kVolleySpread[] = {0, 0.35f, -0.35f};

}  // namespace

void GameControoler::PoseButton() {
    if (!TimeHold::IsAtGameSpeed() || GlobalParam::nowStep != STEP::GAME) return;
    TimeHold::Take(TimeHold::Reason::Pause);
    Hub().yesNoButtonControoler->ShowYesNoWindow(Question::GiveUp);
}

// Time takes up the new speed at once, also in the burst; a hold, the burst's slow tail and the end of the run keep
// their own pace, and the new speed waits for them.
void GameControoler::GameSpeedButton() {
    // This is the new state, not the old one: a stored 0 turns to 1 and a speed of 2, and the next
    // press goes back to 0 and 1.1.
    const bool doubled = Prefs::GetInt(Key::GameSpeed) != 1;
    Prefs::SetInt(Key::GameSpeed, doubled ? 1 : 0);
    GlobalParam::gameSpeed = doubled ? kDoubleSpeed : kNormalButtonSpeed;
    controls_->ShowSpeed(doubled);
    TimeHold::FollowGameSpeed();
}

void GameControoler::CallAutoShot() {
    SetAutoShot(!GlobalParam::autoShotFlg);
    Prefs::SetInt(Key::AutoShotFlg, GlobalParam::autoShotFlg ? 1 : 0);
    Hub().soundController->SoundPlay(Sfx::Button);
}

// Applies the mode without storing it or making a sound; CallAutoShot adds both for a press.
void GameControoler::SetAutoShot(bool on) {
    GlobalParam::autoShotFlg = on;
    if (on) {
        StartRoutine("autoShot", AutoShot());
    } else {
        StopRoutine("autoShot");
    }
    controls_->ShowAutoShot(on);
    // Taps shoot only while the shots are the player's.
    if (Hub().tachArea) Hub().tachArea->SetActive(!on);
}

void GameControoler::AutoSkillButton() {
    GlobalParam::autoSkillFlg = !GlobalParam::autoSkillFlg;
    controls_->ShowAutoSkill(GlobalParam::autoSkillFlg);
    Prefs::SetInt(Key::AutoSkillFlg, GlobalParam::autoSkillFlg ? 1 : 0);
    if (GlobalParam::autoSkillFlg) StartAutoSkills();
    Hub().soundController->SoundPlay(Sfx::Button);
}

void GameControoler::StartAutoSkills() {
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        CharaWindow* panel = Hub().charaWindow[slot];
        // Empty party slots are passed over, as are slots without a panel.
        if (panel && GlobalParam::PartyUnitID[slot] != kNone) panel->AutoSkillDo();
    }
}

void GameControoler::ShowAutoButtons() {
    controls_->ShowAutoButtons(!GlobalParam::ferverDungeonFlg);
}

// With no skill in play, a volley aims at 0, 0.35 and -0.35 with 0.15 s between shots, then rests
// for 1 s, or for only 0.15 s during a limit break. `volley` indexes kVolleySpread, so
// playerAttackCount must not exceed its three entries.
Routine GameControoler::AutoShot() {
    int volley = 0;
    while (true) {
        if (GlobalParam::nowStep != STEP::GAME || !Hub().coinShoter) {
            // Outside a fight the routine looks again every 0.15 s and keeps its place in the
            // volley. The wait is essential: a pass through the loop without one would never give
            // control back.
            co_await WaitSeconds(kVolleyGap);
            continue;
        }
        // While the party's multi-shot skill is active, each shot goes down the middle.
        const bool single = GlobalParam::DoSkillParam[SkillType::MultiShot][GlobalParam::kPartySide] > 0;
        Hub().coinShoter->ShotCoin(kAim.x, kAim.y, single ? 0 : kVolleySpread[volley]);
        if (++volley < playerAttackCount) {
            co_await WaitSeconds(kVolleyGap);
            continue;
        }
        volley = 0;
        co_await WaitSeconds(GlobalParam::limitBreakFlg ? kVolleyGap : kVolleyPause);
    }
}

void GameControoler::BackHomeButton(Exit type) {
    // Marks the scene as being left before anything else happens, so a second press cannot bank
    // twice or raise the floor again.
    if (std::exchange(leaving_, true)) return;
    results_->HideAll();
    controls_->FadeOut();
    Saved::SetFlag(Key::DoRezarection, false);
    Hub().soundController->SoundPlay(Sfx::Confirm);
    // A defeat or a clear has already called this on entry; the demo, which returns before that
    // call, reaches it only here.
    SaveGetItems();
    switch (type) {
        case Home: Invoke("GoHome", kLeaveSeconds, [] { Scene::Load(SceneName::Home); }); return;
        case NextFloor:
            // The floor is raised at once, ahead of the load, so the battle scene starts with the
            // new number.
            ++GlobalParam::areaID;
            Invoke("GoFloor", kLeaveSeconds, [] { Scene::Load(SceneName::Battle); });
            return;
        case Again:
            if (GlobalParam::ferverDungeonFlg && !Wallet::Pay(Key::BunasGatyaTcikets, 1)) return;
            Invoke("GoFloor", kLeaveSeconds, [] { Scene::Load(SceneName::Battle); });
            return;
    }
}

void GameControoler::ShowResult(bool shown) {
    results_->ShowPending(shown);
}
