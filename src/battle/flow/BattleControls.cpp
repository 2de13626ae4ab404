/*
 * Builds the run's buttons and shot clock in the HUD regions and repaints them on request. A press
 * goes straight to GameControoler, which changes the state and calls back a Show method here; this
 * class keeps pointers to its widgets but no copy of the run's state. FadeIn and FadeOut drive the
 * dark sheet made at the end of the constructor.
 */
#include "battle/flow/BattleControls.h"

#include <fmt/format.h>

#include "battle/flow/GameControoler.h"
#include "data/Table.h"
#include "data/ids/ObjectId.h"
#include "state/text/LocaraizeText.h"
#include "theme/FadeSheet.h"
#include "theme/Theme.h"

namespace {

// A switch that is off steps back.
constexpr float kOffAlpha = 0.8f;
// Shorter than the 1 s that GameControoler::BackHomeButton waits before loading a scene, so the
// sheet has time to come down.
constexpr float kFadeSeconds = 0.9f;

// A switch with its picture above a word that shrinks to fit on one line.
theme::Button& AddAutoButton(GameObject& parent, const Box& box, Sprite icon, int label, std::string operation,
                             std::function<void()> action) {
    auto& button = theme::AddButton(parent, box, {}, std::move(operation), std::move(action), theme::Tone::Slate);
    ui::AddImage(button.Object(), Box::Top(0, -46, 64, 64), icon);
    ui::AddText(button.Object(), Box::BottomBand(12, 40, 4), LocaraizeText::Ui(label),
                theme::kOverScene.Sized(26).Outlined(3).OneLine());
    return button;
}

}  // namespace

// The button callbacks hold the controller by reference, so it must outlive the buttons.
BattleControls::BattleControls(GameControoler& controller, const HudLayout::Regions& hud) {
    pause_ =
        &theme::AddIconButton(hud.top, HudLayout::kPauseButton, "Ui/Pause", "GameControoler.PoseButton", [&controller] {
             controller.PoseButton();
         }).Object();
    speed_ = &theme::AddIconButton(hud.top, HudLayout::kSpeedButton, "Ui/Speed", "GameControoler.GameSpeedButton",
                                   [&controller] { controller.GameSpeedButton(); });
    // Stands at x1 until the first ShowSpeed.
    speedText_ = &ui::AddText(speed_->Object(), Box::Bottom(22, 26, 110, 44), "x1",
                              theme::kNumber.Sized(34).Colored(theme::kPaleGold));

    // A copy of the shared style, so the rounder corners stay with this panel.
    ui::PanelStyle clock = theme::kWell;
    clock.radius = 46;
    shotClock_ = &ui::AddPanel(hud.top, HudLayout::kShotClock, clock).Object();
    ui::AddImage(*shotClock_, Box::Left(50, 0, 70, 70), "Ui/Hourglass");
    shotClockText_ = &ui::AddText(*shotClock_, Box::Fill(96, 4, 20, 4), {}, theme::kNumber.Sized(38));
    shotClock_->SetActive(false);

    autoShot_ =
        &AddAutoButton(hud.bottom, HudLayout::kAutoShotButton, fmt::format("Object/Object_{}", ObjectId::NormalCoin),
                       UiText::AutoShot, "GameControoler.CallAutoShot", [&controller] { controller.CallAutoShot(); });
    autoSkill_ = &AddAutoButton(hud.bottom, HudLayout::kAutoSkillButton, "Ui/Power", UiText::AutoSkill,
                                "GameControoler.AutoSkillButton", [&controller] { controller.AutoSkillButton(); });
    blackSeet_ = &theme::FadeSheet::Build();
}

void BattleControls::ShowPause(bool shown) {
    pause_->SetActive(shown);
}

void BattleControls::ShowSpeed(bool doubled) {
    speedText_->SetText(doubled ? "x2" : "x1");
    speed_->SetTone(doubled ? theme::Tone::Gold : theme::Tone::Slate);
}

void BattleControls::ShowShotClock(int shotsLeft) {
    // With kNone the text and colour stay as they were; the next real count sets both before they
    // are seen again. The warning colour begins at 5: 6 shots left are still cream.
    shotClock_->SetActive(shotsLeft != kNone);
    if (shotsLeft == kNone) return;
    shotClockText_->SetText(LocaraizeText::Ui(UiText::DefeatInCounts, shotsLeft));
    shotClockText_->SetColor(shotsLeft <= 5 ? theme::kBad : theme::kCream);
}

void BattleControls::ShowAutoButtons(bool shown) {
    autoShot_->Object().SetActive(shown);
    autoSkill_->Object().SetActive(shown);
}

namespace {

// Both automatic buttons go through here, so their on and off looks cannot drift apart.
void ShowSwitch(theme::Button& button, bool on) {
    button.SetTone(on ? theme::Tone::Gold : theme::Tone::Slate);
    button.Object().alpha = on ? 1 : kOffAlpha;
}

}  // namespace

void BattleControls::ShowAutoShot(bool on) {
    ShowSwitch(*autoShot_, on);
}

void BattleControls::ShowAutoSkill(bool on) {
    ShowSwitch(*autoSkill_, on);
}

void BattleControls::FadeIn() {
    blackSeet_->Lift();
}

void BattleControls::FadeOut() {
    blackSeet_->Lower(kFadeSeconds);
}
