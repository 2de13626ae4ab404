/*
 * Plays the step texts and opens the doors. StartShowGameText runs ShowGameText as a routine,
 * which brings a text in with Enter, waits, and sends it out with Leave; the waits are spread over
 * frames, so the caller goes on meanwhile. Of these texts only the stage title moves the battle
 * on, by setting nextStep. The texts are the objects in gametext, which the layout has built
 * hidden.
 */
#include <fmt/format.h>

#include "battle/combat/BattleFanction.h"
#include "battle/hud/GameView.h"
#include "data/GameData.h"
#include "data/text/UiText.h"
#include "field/look/Effects.h"
#include "field/look/FieldDimensions.h"
#include "home/sound/SoundController.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/rules/RunGround.h"
#include "state/text/LocaraizeText.h"
#include "theme/Motion.h"

using LocaraizeText::Ui;

namespace {

constexpr float kShownSeconds = 1;
constexpr float kResultSeconds = 2.5f;
constexpr float kExitSeconds = 1;
constexpr float kWarningBeat = 0.5f;
constexpr float kDoorOpenSeconds = 0.75f;

// Must test the flags in the same order as TitleOfRun, or the banner and the title could tell of
// different kinds of run when more than one flag is set.
const char* BannerOfRun() {
    if (GlobalParam::charengeDungeonFlg) return "Banner/Challenge";
    if (GlobalParam::togijyouFlg) return "Banner/Arena";
    if (GlobalParam::ferverDungeonFlg) return "Banner/Treasury";
    return "Banner/Tower";
}

std::string TitleOfRun() {
    if (GlobalParam::charengeDungeonFlg)
        return Ui(UiText::TrialZone) + "\n" + LocaraizeText::CharengeDungeonName(RunGround::Floor());
    // The round is added to the id of the first name, so the names must follow one another in
    // UiText: round 0 takes ArenaFirst, round 1 the next.
    if (GlobalParam::togijyouFlg) {
        return fmt::format("{} LEVEL {}\n{}", Ui(UiText::ArenaName), RunGround::ArenaRank()[ArenaCol::Level],
                           Ui(UiText::ArenaFirst + RunGround::ArenaRound()));
    }
    if (GlobalParam::ferverDungeonFlg) return Ui(UiText::Treasury);
    // areaID counts from 0, so 4 is shown as floor 5; while DemoFlg is set the number stays
    // unknown.
    const std::string floor = Saved::Flag(Key::DemoFlg) ? std::string("???") : std::to_string(GlobalParam::areaID + 1);
    return Ui(UiText::TowerName) + "\n" + Ui(UiText::Floor, floor);
}

// A step text comes in with a swell, and goes out by fading.
void Enter(GameObject& text) {
    text.SetActive(true);
    Tween::KillOn(text);
    Tween::On(text).Scale(1.6f, 1, 0.35f, Ease::OutBack).Fade(0, 1, 0.25f);
}

void Leave(GameObject& text) {
    // The swell may still be running and would pull scale and alpha the other way. The object
    // stays active when the fade is done; switching it off is left to the caller.
    Tween::KillOn(text);
    Tween::On(text).Scale(1, 0.8f, 0.4f, Ease::InQuad).Fade(1, 0, 0.4f);
}

}  // namespace

void GameView::StartShowGameText(GameText type) {
    StartRoutine("ShowGameText", ShowGameText(type));
}

Routine GameView::ShowGameText(GameText type) {
    auto& sound = *Hub().soundController;
    switch (type) {
        case StageTitle: {
            gametext[Backdrop]->SetActive(true);
            // An earlier exit has faded this to 0, so it must be set back or the band would stay
            // unseen.
            gametext[Backdrop]->alpha = 1;
            titleText_->SetText(TitleOfRun());
            titleBanner_->sprite = BannerOfRun();
            Enter(*gametext[Title]);
            co_await WaitSeconds(kShownSeconds);
            Leave(*gametext[Title]);
            Tween::On(*gametext[Backdrop]).Fade(1, 0, kExitSeconds);
            // Set before the wait for the exit, so that the battle can go on while the title is
            // still fading.
            GlobalParam::nextStep = STEP::BattleStanby;
            co_await WaitSeconds(kExitSeconds);
            gametext[Backdrop]->SetActive(false);
            gametext[Title]->SetActive(false);
            co_return;
        }
        case BossWarning: {
            GameObject& warning = *gametext[Boss];
            Enter(warning);
            sound.SoundPlay(Sfx::Announcement);
            co_await WaitSeconds(kWarningBeat);
            sound.SoundPlay(Sfx::Announcement);
            co_await WaitSeconds(kWarningBeat);
            Leave(warning);
            co_await WaitSeconds(kExitSeconds);
            warning.SetActive(false);
            co_return;
        }
        case Victory: {
            // Read before the clear counts the round.
            GameObject* shown = gametext[Clear];
            // In the arena a togijyouRoundNum of 2 gives the banner of the whole arena, 0 or 1
            // that of a single round.
            if (GlobalParam::togijyouFlg && GlobalParam::togijyouRoundNum > 1) {
                sound.SoundPlay(Sfx::ArenaVictory);
                Effects::Play(EffectId::Victory, FieldDimensions::kEffectAnchors[EffectAnchor::Enemy]);
                shown = gametext[ArenaWon];
            } else if (GlobalParam::togijyouFlg) {
                shown = gametext[RoundWon];
            }
            Enter(*shown);
            theme::Sparkle(*shown, 600);
            sound.SoundPlay(Sfx::StageClear);
            co_await WaitSeconds(kResultSeconds);
            Leave(*shown);
            co_return;
        }
        case Defeat: {
            Enter(*gametext[Lost]);
            sound.SoundPlay(Sfx::Defeat);
            co_await WaitSeconds(kResultSeconds);
            Leave(*gametext[Lost]);
            co_return;
        }
    }
}

void GameView::StartDoorAnimation() {
    for (const auto& door : doorTween) {
        if (door) door->Restart();
    }
    const bool gate = GlobalParam::charengeDungeonFlg || GlobalParam::ferverDungeonFlg || GlobalParam::togijyouFlg;
    Hub().soundController->SoundPlay(gate ? Sfx::GateOpens : Sfx::DoorOpens);
    // The doors swing back after 0.75 seconds. doorTween is read again at that moment, so its
    // handles have to be checked a second time.
    Invoke("EndDoorAnimation", kDoorOpenSeconds, [this] {
        for (const auto& door : doorTween) {
            if (door) door->PlayBackwards();
        }
    });
}
