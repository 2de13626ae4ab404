#include "units/chest/GetItemEffectWindow.h"

#include "home/sound/SoundController.h"
#include "platform/core/Random.h"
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
constexpr int kDazzlingRarity = 3;  // above it, the reveal rings out

// Of a roll from 0 to 99, the lowest that gives each chest level.
constexpr std::array kLowestRollOfLevel = {0, 55, 85, 98};

void Play(int effect) {
    Hub().soundController->SoundPlay(effect);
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
    itemData = DataGenerate::OrbDataGenerate(level, -1);
    GetState::SetOrbData(itemData, -1);

    StartRoutine("DoGatya", DoGatya());
    tonkan = false;
    ShowKajiya();
    restartButton->SetActive(Wallet::Stock(Key::OrbGatyaPoint) >= kStonesPerAccessory);
}

// The hammer rises and falls until the reveal stops it.
void GetItemEffectWindow::ShowKajiya() {
    chestBox->sprite = tonkan ? "Ui/Forge_1" : "Ui/Forge_0";
    if (tonkan) Play(Sfx::BlacksmithReveal);
    tonkan = !tonkan;
    Invoke("ShowKajiya", kHammerBeat, [this] { ShowKajiya(); });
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
    CancelInvoke("ShowKajiya");
    chestBox->sprite = "Ui/Forge_1";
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
