/*
 * Runs the opening story: a slain monster, then lines of text over pictures, then the home scene.
 * OnCreate schedules the first line, the first moment for taps and the intro. From there a tap
 * leads through DoClick and CallShowText to ShowText, until the lines run out and EndOpning starts
 * the way out. Taps need clickActive set and NoClickFlg clear; the first paces the reading, the
 * second is cleared once the monster has faded.
 */
#include "home/story/OpningControoler.h"

#include "home/sound/Clip.h"
#include "home/sound/SoundController.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"
#include "state/GlobalParam.h"
#include "state/SceneNames.h"
#include "theme/FadeSheet.h"

namespace {

constexpr float kFirstLineAt = 1;
constexpr float kTapsFrom = 3;
constexpr float kSecondsBetweenTaps = 3;
constexpr float kNextLineAfter = 0.3f;
constexpr float kTypingSeconds = 3;
constexpr float kLeaveAfter = 3;
constexpr float kPictureFade = 1.2f;
constexpr float kEnemyFadePerSecond = 0.3f;  // 0.005 a frame at 60 frames a second

}  // namespace

void OpningControoler::OnCreate() {
    Invoke("InstanceText", kFirstLineAt, [this] { InstanceText(); });
    Invoke("ClickActiveFlgOn", kTapsFrom, [this] { ClickActiveFlgOn(); });
    tapClip_ = Clip::OpeningHit;
    // Music that is already the opening's is left to run on instead of starting over.
    if (Audio::CurrentMusic() != Clip::OpeningMusic) SoundController::PlayMusic(Clip::OpeningMusic);
    tmpDatas = StoryLines::Opening();
    PlayIntro();
}

void OpningControoler::OnUpdate() {
    tapHint_->SetActive(clickActive && !NoClickFlg && !endFlg);
    if (tapArea_->IsPressed()) DoClick();
    if (DeadEnemyFlg && enemySprite->IsActive()) {
        // At 0.3 a second an alpha of 1 takes about 3.3 seconds to reach zero; it may step below,
        // so the sprite gets the clamped value.
        cahngeAlpha -= kEnemyFadePerSecond * Time::Delta();
        enemySprite->alpha = std::max(cahngeAlpha, 0.f);
        if (cahngeAlpha <= 0) EndEnemyDead();
    }
    // Falls by 1 a second, so even full volume is silent well within the 3 seconds before the
    // scene changes.
    if (endFlg) Audio::SetMusicVolume(std::max(Audio::MusicVolume() - Time::Delta(), 0.f));
}

// The monster stands in its hall; a blade flashes across it, and it fades away.
void OpningControoler::PlayIntro() {
    // The flash begun at 0.6 lasts 0.35 seconds, so it ends at 0.95, just as the blade is hidden
    // and the monster begins to fade.
    Invoke("ShowSlashEff", 0.4f, [this] { ShowSlashEff(); });
    Invoke("Hit", 0.6f, [this] { Hit(); });
    Invoke("HideSlashEff", 0.95f, [this] { HideSlashEff(); });
}

void OpningControoler::ShowSlashEff() {
    slashEff->SetActive(true);
    Tween::On(*slashEff).Scale(0.3f, 1.25f, 0.2f, Ease::OutCubic).Fade(1, 0, 0.35f, Ease::InQuad);
    Tween::On(*hero_).Fade(0, 1, 0.12f).MoveX(-700, 260, 0.3f, Ease::OutCubic).Then(0.1f).Fade(1, 0, 0.25f);
    SoundController::PlayClip(Clip::OpeningSlash);
}

void OpningControoler::Hit() {
    Tween::On(*enemySprite).Shake({40, 10, 0}, 0.4f).Scale(1, 0.92f, 0.4f);
    flash_->SetActive(true);
    Tween::On(*flash_).Fade(0.85f, 0, 0.35f, Ease::OutQuad).OnComplete([this] { flash_->SetActive(false); });
    tapClip_ = Clip::OpeningHit;
    SoundController::PlayClip(Clip::OpeningHit);
}

void OpningControoler::HideSlashEff() {
    slashEff->SetActive(false);
    Time::SetScale(1);
    DeadEnemy();
}

void OpningControoler::DeadEnemy() {
    DeadEnemyFlg = true;
}

void OpningControoler::EndEnemyDead() {
    enemySprite->SetActive(false);
    NoClickFlg = false;
    // Catches up on the picture that ShowText held back while NoClickFlg was set; past the last
    // line it is the town.
    ShowPicture(nowTextNum < std::ssize(tmpDatas) ? tmpDatas[nowTextNum].picture : StoryLines::Town);
}

void OpningControoler::InstanceText() {
    if (tmpDatas.empty()) return;
    clickActive = false;
    TextLabel->Object().SetActive(true);
    ShowText(0);
}

void OpningControoler::ShowText(int num) {
    TextLabel->SetText({});
    if (num >= std::ssize(tmpDatas)) return EndOpning();
    TextLabel->SetText(tmpDatas[num].text);
    // Counts the letters as laid out, not the bytes of the string, and so has to follow SetText. A
    // line of 30 letters types at 10 a second.
    const double letters = static_cast<double>(TextLabel->Layout().letters.size());
    TextLabel->visibleLetters = 0;
    // The old tween would go on writing visibleLetters against the new one.
    if (typing_) typing_->Kill();
    typing_ = &Tween::On(TextLabel->Object()).Value(0, letters, kTypingSeconds, Ease::Linear, [this](double shown) {
        TextLabel->visibleLetters = static_cast<size_t>(shown);
    });
    // Lifts the limit altogether, so the finished line is shown whole.
    typing_->OnComplete([this] { TextLabel->visibleLetters = std::string::npos; });
    textTween_->Play();
    if (!NoClickFlg) ShowPicture(tmpDatas[num].picture);
}

// Takes one tap and closes the gate behind it. The old line's tween runs backwards at once, the
// next line comes after 0.3 seconds, and taps count again after 3.
void OpningControoler::DoClick() {
    if (!clickActive || NoClickFlg) return;
    SoundController::PlayClip(tapClip_);
    ++nowTextNum;
    Invoke("ClickActiveFlgOn", kSecondsBetweenTaps, [this] { ClickActiveFlgOn(); });
    CancelInvoke("CallShowText");
    Invoke("CallShowText", kNextLineAfter, [this] { CallShowText(); });
    textTween_->PlayBackwards();
    clickActive = false;
}

void OpningControoler::ClickActiveFlgOn() {
    CancelInvoke("ClickActiveFlgOn");
    clickActive = true;
}

void OpningControoler::CallShowText() {
    if (nowTextNum >= std::ssize(tmpDatas)) return EndOpning();
    ShowText(nowTextNum);
}

void OpningControoler::EndOpning() {
    // Both the last line and the skip button lead here; the exchange lets the first through, so
    // the scene change is scheduled once.
    if (std::exchange(endFlg, true)) return;
    skipButton->SetActive(false);
    // The sheet gets 2.4 of the 3 seconds, which leaves 0.6 before the home scene loads.
    backFeed->Lower(kLeaveAfter * 0.8f);
    Invoke("ChangeSean", kLeaveAfter, [this] { ChangeSean(); });
}

void OpningControoler::ChangeSean() {
    GlobalParam::windowOpenFlg[GlobalParam::kMainWindow] = false;
    Scene::Load(SceneName::Home);
}

void OpningControoler::SkipButton() {
    SoundController::PlayClip(Clip::OpeningHit);
    TextLabel->Object().SetActive(false);
    EndOpning();
}

// Cross-fades to one picture. From picture 0 to 2, 0 fades out, 2 fades in and those already at
// zero are skipped, as is a picture that stays for the next line.
void OpningControoler::ShowPicture(StoryLines::Picture picture) {
    for (int i = 0; i < StoryLines::Pictures; ++i) {
        GameObject& shown = *pictures_[i];
        const float target = i == picture ? 1 : 0;
        if (shown.alpha == target) continue;
        // A fade still running is dropped, and the new one starts from the alpha it had reached,
        // so the picture does not jump.
        Tween::KillOn(shown);
        Tween::On(shown).Fade(shown.alpha, target, kPictureFade, Ease::InOutSine);
    }
}
