/*
 * Plays the cut-in for one skill. ShowSkillWindow turns the window on, fills in the texts and the
 * sound, has Place set the picture and then has Animate run the motion. When the fade of the whole
 * window completes, the skill engine is told through EndSkillEff. The fade does not switch the
 * window off: IsShowing stays true until Hide is called.
 */
#include "battle/cutin/DoskillWindow.h"

#include <cmath>

#include "battle/skills/SkillControoler.h"
#include "data/EnemyData.h"
#include "data/UnitPlacement.h"
#include "home/sound/Sfx.h"
#include "home/sound/SoundController.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "state/hub/CallSinglton.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"

namespace {

constexpr float kSlideIn = 0.22f;
constexpr float kSlideOut = 0.2f;
constexpr float kOffScreen = 1500;
constexpr float kDrift = 60;  // The picture keeps moving while it holds, so that the moment does not freeze.

}  // namespace

void DoskillWindow::ShowSkillWindow(int skillID, bool playerFlg, int spriteID) {
    Object().SetActive(true);
    text_[0]->SetText(LocaraizeText::SkillName(skillID));
    text_[1]->SetText(playerFlg ? LocaraizeText::UnitCutInLine(spriteID) : AbirtyText::BuildSkillText(skillID, false));
    if (SoundController* sound = Hub().soundController) sound->SoundPlay(playerFlg ? Sfx::PartyCutIn : Sfx::EnemyCutIn);
    // Must come before Animate, which reads the pictureHome_ set here.
    Place(spriteID, playerFlg);
    Animate();
}

void DoskillWindow::Place(int spriteID, bool playerFlg) {
    image_->sprite = Hub().GetSprite(spriteID, playerFlg ? SpriteType::Unit : SpriteType::Enemy);
    // The layout builds the image at 1 by 1, so without this the scale below would act on a single
    // pixel.
    image_->SetNativeSize();
    float scale = 0;
    if (playerFlg) {
        const auto& place = TextData::UnitSkillCutInData[spriteID];
        // The table holds hundredths: -80 gives -0.8 across and 0.8 in height, a mirrored picture.
        scale = static_cast<float>(place[PlacementCol::Scale]) / 100.f;
        pictureHome_ = {static_cast<float>(place[PlacementCol::X]), static_cast<float>(place[PlacementCol::Y]), 1};
    } else {
        const auto& place = EnemyData::EnemyCutinDatas[spriteID];
        scale = place[PlacementCol::Scale] / 100.f;
        pictureHome_ = {place[PlacementCol::X], place[PlacementCol::Y], 1};
    }
    // A negative scale mirrors the picture, which keeps its height.
    picture_->scale = {scale, std::abs(scale), 1};
    picture_->position = pictureHome_;
}

void DoskillWindow::Animate() {
    // Stops what is left of an earlier showing, so that old and new tweens do not move the same
    // parts.
    for (GameObject* part : {&Object(), band_, picture_, words_}) Tween::KillOn(*part);
    // 1.7 less 0.22 and 0.2 leaves 1.28 seconds.
    const float hold = kSeconds - kSlideIn - kSlideOut;
    const Vec3 home = pictureHome_;
    Tween::On(*band_)
        .MoveX(-kOffScreen, 0, kSlideIn, Ease::OutCubic)
        .Then(hold)
        .MoveX(0, kOffScreen, kSlideOut, Ease::InCubic)
        .Unscaled();
    // The slide takes 0.32 seconds and the drift 1.18, so the drift ends at 1.5, just as the band
    // starts to leave.
    Tween::On(*picture_)
        .Move(home + Vec3(kOffScreen * 0.4f, 0, 0), home, kSlideIn + 0.1f, Ease::OutCubic)
        .Then()
        .Move(home, home + Vec3(-kDrift, 0, 0), hold - 0.1f, Ease::Linear)
        .Unscaled();
    // The fade from 0 to 0 keeps the words unseen for 0.11 seconds while the band comes in.
    Tween::On(*words_)
        .Fade(0, 0, kSlideIn * 0.5f)
        .Then()
        .Fade(0, 1, 0.15f)
        .MoveX(120, 0, 0.25f, Ease::OutBack)
        .Unscaled();
    // The fade-out starts at 1.58 seconds and ends with the cut-in at 1.7.
    Tween::On(Object()).Fade(0, 1, 0.1f).At(kSeconds - 0.12f).Fade(1, 0, 0.12f).Unscaled().OnComplete([] {
        if (SkillControoler* skills = Hub().skillControoler) skills->EndSkillEff();
    });
}

void DoskillWindow::Hide() {
    Object().SetActive(false);
}

bool DoskillWindow::IsShowing() const {
    return Object().IsActive();
}
