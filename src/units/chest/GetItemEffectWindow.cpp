#include "units/chest/GetItemEffectWindow.h"

#include <fmt/format.h>

#include "home/sound/SoundController.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/loot/DataGenerate.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

constexpr float kHammerBeat = 0.2f;
// The hammer's turn about its grip, in degrees: lifted, and lying on the lid.
constexpr float kHammerRaised = 50;
constexpr float kHammerStruck = 80;
constexpr float kDownSwing = 0.06f;
constexpr float kUpSwing = 0.14f;
// How far the accessory rises out of the open chest, in design pixels.
constexpr float kPrizeRise = 300;
constexpr int kDazzlingRarity = 3;  // above it, the reveal rings out

// Of a roll from 0 to 99, the lowest that gives each chest level.
constexpr std::array kLowestRollOfLevel = {0, 55, 85, 98};

void Play(int effect) {
    Hub().soundController->SoundPlay(effect);
}

Sprite ChestPicture(std::string_view look, int level) {
    return fmt::format("Ui/{}_{}", look, level);
}

}  // namespace

int GetItemEffectWindow::GetChectBoxLevel() {
    const int roll = Random::Range(0, 100);
    int level = kTopChestLevel;
    while (roll < kLowestRollOfLevel[level]) --level;
    return level;
}

void GetItemEffectWindow::OpenWindow() {
    CancelAllInvokes();
    StopRoutine("DoGatya");
    SetActive(true);
    plate_->SetActive(false);
    resultEffect_->SetActive(false);
    butonnObj->SetActive(false);

    const int level = GetChectBoxLevel();
    for (int i = 0; i < std::ssize(effectObj); ++i) effectObj[i]->SetActive(i < level);
    chectSprite = {ChestPicture("Chest", level), ChestPicture("ChestStruck", level)};
    openChest_ = ChestPicture("ChestOpen", level);
    hammer_->SetActive(true);
    prize_->SetActive(false);
    itemData = DataGenerate::OrbDataGenerate(level, -1);
    GetState::SetOrbData(itemData, -1);

    StartRoutine("DoGatya", DoGatya());
    tonkan = false;
    ShowKajiya();
    restartButton->SetActive(Wallet::Stock(Key::OrbGatyaPoint) >= kStonesPerAccessory);
}

// The hammer rises and falls until the reveal stops it; the chest jolts under each blow.
void GetItemEffectWindow::ShowKajiya() {
    chestBox->sprite = chectSprite[tonkan ? 1 : 0];
    SwingHammer(tonkan);
    if (tonkan) Play(Sfx::BlacksmithReveal);
    tonkan = !tonkan;
    Invoke("ShowKajiya", kHammerBeat, [this] { ShowKajiya(); });
}

void GetItemEffectWindow::SwingHammer(bool down) {
    Tween::KillOn(*hammer_);
    if (down) {
        Tween::On(*hammer_).Spin(kHammerRaised, kHammerStruck, kDownSwing, Ease::InQuad).Unscaled();
        GameObject& chest = chestBox->Object();
        Tween::KillOn(chest);
        Tween::On(chest).Scale({1.06f, 0.92f, 1}, Vec3(1), kHammerBeat, Ease::OutBack).Unscaled();
    } else {
        Tween::On(*hammer_).Spin(kHammerStruck, kHammerRaised, kUpSwing, Ease::OutQuad).Unscaled();
    }
}

// The lid flies up and the accessory rises out of the chest.
void GetItemEffectWindow::OpenChest() {
    CancelInvoke("ShowKajiya");
    Tween::KillOn(*hammer_);
    hammer_->SetActive(false);
    chestBox->sprite = openChest_;
    GameObject& chest = chestBox->Object();
    Tween::KillOn(chest);
    theme::Pop(chest);

    prizePicture_->sprite = Hub().GetSprite(itemData.ID, SpriteType::Orb);
    prizeGlow_->color = theme::reartyColor(itemData.rearty);
    GameObject& prize = *prize_;
    prize.SetActive(true);
    Tween::KillOn(prize);
    Tween::On(prize)
        .Move(prizeRest_ - Vec3(0, kPrizeRise, 0), prizeRest_, 0.45f, Ease::OutBack)
        .Scale(0.3f, 1, 0.45f, Ease::OutBack)
        .Unscaled();
}

void GetItemEffectWindow::ShowPlateByIndex() {
    plate_->SetActive(true);
    text[0]->SetText(LocaraizeText::OrbName(itemData.ID));
    icon_->ShowOrb(itemData.ID, itemData.rearty);
    text[1]->SetText(AbirtyText::BuildOrbText(itemData.kind, itemData.value));
}

Routine GetItemEffectWindow::DoGatya() {
    for (GameObject* star : starobj) star->SetActive(false);
    co_await WaitSeconds(0.1);
    ShowPlateByIndex();
    co_await WaitSeconds(0.8);

    Play(Sfx::ChestRattle);
    OpenChest();
    if (itemData.rearty > kDazzlingRarity) Play(Sfx::TreasureWindow);
    resultEffect_->SetActive(true);
    theme::Sparkle(*resultEffect_, 420, theme::reartyColor(itemData.rearty));
    co_await WaitSeconds(0.3);

    for (int i = 0; i < std::ssize(starobj); ++i) {
        co_await WaitSeconds(0.1);
        const bool lit = itemData.rearty >= i;
        starobj[i]->SetActive(lit);
        if (lit) {
            theme::Pop(*starobj[i]);
            Play(Sfx::ChestOpen);
        }
    }
    if (onRevealed) onRevealed();
    butonnObj->SetActive(true);
}

// Whatever is left of a reveal ends with it: the accessory is stored already.
void GetItemEffectWindow::OnHide() {
    CancelAllInvokes();
}
