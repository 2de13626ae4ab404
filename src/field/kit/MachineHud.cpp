/*
 * Runs the parts round the coin machine: the level bar, free coins, the out-of-coins pop-up, the
 * mute button and the scene changes. A press for free coins goes from OutOfCoinsManager to
 * AdManager and on to the CoinManager that OnCreate looked up. Handles and widgets are tested
 * before use, so a part that is not set is passed over.
 */
#include "field/kit/MachineHud.h"

#include "field/objects/CoinManager.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kSoundVolume = 1;
}

void LevelManager::OnUpdate() {
    if (levelFillBar) levelFillBar->SetValue(currentLevelAmount);
    if (levelAmountLabel) levelAmountLabel->SetText(fmt::format("{}", currentLevel));
}

void LevelManager::updateLevel(float updateAmount) {
    currentLevelAmount += incrementAmount * updateAmount;
    // Exactly 1 does not count as past full: with the default increment, two updates of 5 bring
    // the bar from 0 to 1, and the next one raises the level.
    if (currentLevelAmount > 1) {
        currentLevelAmount = 0;
        currentLevel += 1;
    }
}

void AdManager::OnCreate() {
    coinManager = FindPartner<CoinManager>(KitTag::kCoinManager, "the free coins");
}

void AdManager::freeCoinButton() {
    if (coinManager) coinManager->addRewardCash(videoRewardAmount);
}

void OutOfCoinsManager::showWindow() {
    if (outOfCoinPopup) outOfCoinPopup->SetActive(true);
    isWindowOpen = true;
}

void OutOfCoinsManager::closeWindow() {
    if (outOfCoinPopup) outOfCoinPopup->SetActive(false);
    isWindowOpen = false;
}

void OutOfCoinsManager::freeCoinButton() {
    // The window closes even when no AdManager is set.
    closeWindow();
    if (adManager) adManager->freeCoinButton();
}

void KitSound::Play() const {
    if (!mute && !clip.empty()) Audio::PlayEffect(clip, kSoundVolume);
}

void AudioManager::muteButton() {
    for (const Handle<KitSound>& source : audioSources) {
        if (!source) continue;
        source->mute = !source->mute;
        if (muteButtonImage) muteButtonImage->sprite = source->mute ? unmuteSprite : muteSprite;
    }
}

void MachineSwitcher::switchMachineButton(int direction) {
    Scene::Load(direction);
}

void MainMenuManager::OnUpdate() {
    if (Input::WasPressed()) Scene::Load(kMachineScene);
}
