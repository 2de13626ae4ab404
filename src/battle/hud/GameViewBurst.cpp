/*
 * Carries the burst from the full gauge to its end. LimitBreakRedy fills the gauge and offers the
 * button, LimitBreakButton holds the time and plays the cut-in, and StartLimitBreak lets time go
 * on with a faster pusher and a pulsing picture. DrainLimitBreak then takes points off by frame
 * time and calls EndLimitBreak at zero. The steps share limitBreakFlg, which is set while the
 * burst lasts, and limitBreakEndFlg, which EndLimitBreak sets to bar a second burst.
 */
#include <algorithm>
#include "battle/combat/Fighting.h"

#include "battle/flow/GameControoler.h"
#include "battle/hud/GameView.h"
#include "data/UnitPlacement.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/SkillType.h"
#include "home/sound/SoundController.h"
#include "platform/render/world/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "state/GlobalParam.h"
#include "state/TimeHold.h"
#include "state/hub/CallSinglton.h"
#include "state/hub/SettingManerger.h"
#include "theme/Motion.h"

namespace {

// The bar runs faster while the burst lasts.
constexpr int kPusherBoost = 25;
// One pulse takes 0.5 + 0.4 = 0.9 seconds, so 100 of them last 90 seconds; EndLimitBreak kills
// what is left of them.
constexpr int kPulses = 100;
constexpr float kPulseHigh = 0.6f;
constexpr float kPulseUp = 0.5f;
constexpr float kPulseDown = 0.4f;
// The gauge drains 100 points a second; its last points run in slow motion.
constexpr float kDrainPerSecond = 100;
constexpr float kSlowTail = 25;
constexpr float kSlowMotion = 0.3f;
constexpr float kGlowFade = 0.5f;
constexpr float kCutInSpacing = 240;

// Returns a reference into the skill table, so that adding and taking away the boost change the
// table's own value and leave whatever else has been added to it.
int& PusherSpeed() {
    return GlobalParam::DoSkillParam[SkillType::PusherSpeed][GlobalParam::kPartySide];
}

}  // namespace

void GameView::LimitBreakRedy() {
    // Coins still fall once the run has ended, and the burst is no longer to be had.
    if (GlobalParam::limitBreakEndFlg || Fighting::RunIsOver()) return;
    GlobalParam::nowLimitBreakPoint = GlobalParam::maxLimitBreakPoint;
    limitBreakButton_->SetActive(true);
    theme::Pulse(*limitBreakButton_, 1.06f);
    breakText->SetActive(true);
    Tween::KillOn(*breakText);
    Tween::On(*breakText)
        .Scale(0.4f, 1, 0.35f, Ease::OutBack)
        .Fade(0, 1, 0.2f)
        .Then(1.2f)
        .Fade(1, 0, 0.4f)
        .OnComplete([this] { breakText->SetActive(false); });
    Hub().soundController->SoundPlay(Sfx::LimitBreakReady);
    redyLimitBreakFlg = true;
}

void GameView::LimitBreakButton() {
    if (GlobalParam::nowStep != STEP::GAME || !TimeHold::IsAtGameSpeed() || GlobalParam::limitBreakFlg) return;
    limitBreakTextObj->SetActive(true);
    breakText->SetActive(false);
    if (Hub().tachArea) Hub().tachArea->SetActive(false);
    // The game's time is held from here until StartLimitBreak releases it, which is why the tweens
    // of the cut-in below run unscaled.
    TimeHold::Take(TimeHold::Reason::Burst);
    auto& sound = *Hub().soundController;
    sound.SoundPlay(Sfx::LimitBreak);
    sound.SwichtBGMC(Bgm::LimitBreak);

    // Kept as a float so that half steps survive: four members in slots 0 to 3 stand at 240 * (0 -
    // 1.5) = -360, then at -120, 120 and 360.
    const auto members =
        static_cast<float>(std::ranges::count_if(GlobalParam::PartyUnitID, [](int unit) { return unit != kNone; }));
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        ui::Image& picture = *limitBreakUnit[slot];
        // The picture lies in a clip inside its window, as AddBurstCutIn nests them, so the window
        // is two parents up.
        GameObject& window = *picture.Object().Parent()->Parent();
        const int unit = GlobalParam::PartyUnitID[slot];
        window.SetActive(unit != kNone);
        if (unit == kNone) continue;
        // The windows of the party stand side by side in the middle.
        window.position.x = kCutInSpacing * (static_cast<float>(slot) - (members - 1) / 2);
        const auto& place = TextData::UnitLimitBreakEffData[unit];
        picture.sprite = Hub().GetSprite(unit, SpriteType::Unit);
        picture.SetNativeSize();
        // The table gives the scale in percent: 150 becomes 1.5.
        const float scale = static_cast<float>(place[PlacementCol::Scale]) / 100.f;
        picture.Object().scale = Vec3(scale, scale, 1);
        picture.Object().position =
            Vec3(static_cast<float>(place[PlacementCol::X]), static_cast<float>(place[PlacementCol::Y]), 0);
        // The windows fly in one after the other.
        Tween::KillOn(window);
        Tween::On(window)
            .Then(0.08f * static_cast<float>(slot))
            .MoveY(window.position.y + 900, window.position.y, 0.35f, Ease::OutBack)
            .Fade(0, 1, 0.2f)
            .Unscaled();
    }
    // The cut-in starts the burst when it has been seen.
    Tween::On(*limitBreakTextObj).Then(1.8f).Call([this] { StartLimitBreak(); }).Unscaled();
}

void GameView::StartLimitBreak() {
    // Both a tap on the cut-in and its timer of 1.8 seconds come here. The flags let only the
    // first of them through, so the boost is added once.
    if (GlobalParam::limitBreakFlg || GlobalParam::limitBreakEndFlg) return;
    GlobalParam::limitBreakFlg = true;
    limitBreakButton_->SetActive(false);
    limitBreakTextObj->SetActive(false);
    if (Hub().tachArea && !GlobalParam::autoShotFlg) Hub().tachArea->SetActive(true);
    TimeHold::Release(TimeHold::Reason::Burst);
    PusherSpeed() += kPusherBoost;
    PlayPulseEffect(kPulses);
    concwntRateEff->SetActive(true);
    concwntRateEff->alpha = 1;
}

// The colours of the picture drift apart and back, again and again.
void GameView::PlayPulseEffect(int pulseCount) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->colorFringe = 0;
    Tween& pulse = Tween::On(Object()).Id("BurstPulse");
    for (int i = 0; i < pulseCount; ++i) {
        pulse.Then()
            .Value(0, kPulseHigh, kPulseUp, Ease::OutQuad,
                   [](double v) {
                       // Asks for the camera at each step instead of keeping the pointer, which
                       // could outlive the camera.
                       if (Camera* c = Camera::Main()) c->colorFringe = static_cast<float>(v);
                   })
            .Then()
            .Value(kPulseHigh, 0, kPulseDown, Ease::InQuad, [](double v) {
                if (Camera* c = Camera::Main()) c->colorFringe = static_cast<float>(v);
            });
    }
}

void GameView::DrainLimitBreak() {
    const float leader = static_cast<float>(GlobalParam::leaderSkillParam[LeaderSkillType::BurstTime]);
    // The leader skill stretches the burst: with 25 and nothing taken off, 100 / 125 = 0.8, so the
    // gauge loses 80 points a second instead of 100.
    const float drain = 100.f / (100.f + leader - downLimitBreakTimeNum);
    GlobalParam::nowLimitBreakPoint -= kDrainPerSecond * Time::Delta() * drain;
    if (GlobalParam::nowLimitBreakPoint <= 0) return EndLimitBreak();
    // The speed check keeps this to the start of the tail; without it the fade would begin afresh
    // in each frame.
    if (GlobalParam::nowLimitBreakPoint <= kSlowTail && TimeHold::IsAtGameSpeed()) {
        TimeHold::RunAt(kSlowMotion);
        Tween::On(*concwntRateEff).Fade(1, 0, kGlowFade);
    }
}

void GameView::EndLimitBreak() {
    // Without a running burst there is no boost to take back, so such a call must not go further.
    if (!GlobalParam::limitBreakFlg) return;
    GlobalParam::limitBreakFlg = false;
    GlobalParam::limitBreakEndFlg = true;
    GlobalParam::nowLimitBreakPoint = 0;
    limitBreakObj[1]->SetActive(false);
    Tween::Kill("BurstPulse");
    if (Camera* camera = Camera::Main()) camera->colorFringe = 0;
    concwntRateEff->SetActive(false);
    PusherSpeed() -= kPusherBoost;
    // After the run has ended the burst leaves the pace and the music as the end has set them.
    if (Fighting::RunIsOver()) return;
    TimeHold::RunAtGameSpeed();
    if (GlobalParam::bossFlg) return Hub().gameControoler->StartBossBGM();
    Hub().soundController->CallBGMChange(SoundController::GetDungeonBGM());
}

void GameView::HideLimitBreakButton() {
    limitBreakObj[1]->SetActive(false);
}

void GameView::ShowLimitBreakPanels(bool shown) {
    limitBreakObj[0]->SetActive(shown);
    limitBreakObj[1]->SetActive(shown);
}
