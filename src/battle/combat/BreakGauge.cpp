/*
 * Draws the enemy's break gauge and plays the break itself. A new value passes through SetValue to
 * UpdateColor, which tints the filling and starts or stops one shared blink. PlayBreak and
 * EndBreak frame the time the enemy is broken: the first hangs a particle on it and runs a banner
 * whose end calls `done`, the second takes the particle away. The tweens run unscaled, because the
 * fight holds the game's time during a break.
 */
#include "battle/combat/BreakGauge.h"

#include <algorithm>

#include "battle/hud/HudLayout.h"
#include "field/look/Effects.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

constexpr float kBlinkAlpha = 0.2f;
constexpr float kBannerIn = 0.28f;
constexpr float kBannerHold = 0.75f;
constexpr float kBannerOut = 0.3f;

}  // namespace

BreakGauge& BreakGauge::Build(GameObject& enemyRegion, GameObject& banners) {
    GameObject& holder = enemyRegion.AddChild(HudLayout::kBreakBar, "BreakGauge");
    auto& gauge = holder.Add<BreakGauge>();
    // A thin gauge: its filling takes nearly all of its height.
    GameObject& track =
        ui::AddPanel(holder, Box::Fill(), {kBlack, theme::kIndigo, 13, 2, theme::kBronze, theme::kGold, 6});
    gauge.fill_ = &ui::AddSlider(track, Box::Fill(3), theme::BarFill(gauge.fullColor));
    gauge.bar_ = &holder;
    gauge.banners_ = &banners;
    holder.SetActive(false);
    return gauge;
}

void BreakGauge::ShowFor(float now, float max, bool open) {
    StopBlink(false);
    if (GameObject* particle = breakParticle_) particle->Destroy();
    bar_->SetActive(open);
    SetValue(now, max);
}

void BreakGauge::SetValue(float now, float max) {
    // A max of 0 would divide by zero, so it counts as an empty gauge.
    fill_->SetValue(max > 0 ? now / max : 0);
    UpdateColor(fill_->Value());
}

void BreakGauge::Hide() {
    bar_->SetActive(false);
}

void BreakGauge::UpdateColor(float normalized) {
    const float t = std::clamp(normalized, 0.f, 1.f);
    // 30 of 120 points give 0.25, a quarter of the way from emptyColor to fullColor.
    fill_->style = theme::BarFill(emptyColor.Mixed(fullColor, t));
    GameObject& fill = fill_->Object();
    if (normalized > blinkThreshold) return StopBlink(false);
    // This runs at each change of value, so a blink under way is left alone instead of starting
    // over.
    if (blinkTween_) return;
    blinkTween_ = Tween::On(fill).Fade(1, kBlinkAlpha, blinkDuration, Ease::InOutQuad).Yoyo().Unscaled();
}

void BreakGauge::StopBlink(bool complete) {
    if (Tween* blink = blinkTween_) {
        if (complete) blink->Complete();
        blink->Kill();
    }
    blinkTween_ = nullptr;
    // Killed in mid-swing, the fade would leave the filling at some alpha between 0.2 and 1.
    fill_->Object().alpha = 1;
}

void BreakGauge::PlayBreak(GameObject* enemy, std::function<void()> done) {
    if (enemy) {
        GameObject& particle = enemy->AddChild("Broken");
        Effects::Add(particle, EffectId::Broken);
        breakParticle_ = particle;
    }
    GameObject& banner = banners_->AddChild(Box::Center(0, 420, 1100, 260), "BreakBanner");
    ui::AddText(banner, Box::Fill(), LocaraizeText::Label("battle.break"),
                theme::kBanner.Colored(Color::Hex(0xffd23a)).Outlined(12));
    // On scaled time the held clock would freeze the banner, and `done`, which releases that hold,
    // would never come.
    Tween::On(banner)
        .Scale(2.4f, 1, kBannerIn, Ease::OutBack)
        .Fade(0, 1, kBannerIn * 0.6f)
        .Then(kBannerHold)
        .Scale(1, 1.3f, kBannerOut)
        .Fade(1, 0, kBannerOut)
        .Unscaled()
        .OnComplete([&banner, done = std::move(done)] {
            banner.Destroy();
            done();
        });
}

void BreakGauge::EndBreak() {
    StopBlink(true);
    if (GameObject* particle = breakParticle_) particle->Destroy();
    UpdateColor(fill_->Value());
}
