#pragma once

#include <vector>

#include "field/kit/KitParts.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Forward.h"

class CoinManager;

// The level bar: every win fills it, and a full bar is a level more.
class LevelManager : public Behaviour {
public:
    float currentLevel = 1;
    float currentLevelAmount = 0;
    float incrementAmount = 0.1f;
    ui::Slider* levelFillBar = nullptr;
    ui::Text* levelAmountLabel = nullptr;

    void OnUpdate() override;
    // Past full, the bar starts empty again and what was over is lost.
    void updateLevel(float updateAmount);
};

// Free coins, granted at once.
class AdManager : public Behaviour {
public:
    int videoRewardAmount = 5;
    Handle<CoinManager> coinManager;

    void OnCreate() override;
    void freeCoinButton();
};

// The pop-up for a player who has run out of coins, with a button for free ones.
class OutOfCoinsManager : public Behaviour {
public:
    GameObject* outOfCoinPopup = nullptr;
    Handle<AdManager> adManager;
    bool isWindowOpen = false;

    void showWindow();
    void closeWindow();
    void cancelButton() { closeWindow(); }
    void freeCoinButton();
};

// A sound that the machine plays, and that its mute button silences.
class KitSound : public Component {
public:
    std::string clip;
    bool mute = false;

    void Play() const;
};

// The mute button: it flips every sound, and its picture follows the last.
class AudioManager : public Behaviour {
public:
    std::vector<Handle<KitSound>> audioSources;
    ui::Image* muteButtonImage = nullptr;
    Sprite muteSprite, unmuteSprite;

    void muteButton();
};

// Scenes by their number in the order in which the game knows them.
class MachineSwitcher : public Behaviour {
public:
    void switchMachineButton(int direction);
};

// The title: the first touch anywhere leads to the machine.
class MainMenuManager : public Behaviour {
public:
    static constexpr int kMachineScene = 1;
    void OnUpdate() override;
};

// Marks the sheet that taps must hit to shoot; the sheet carries the tag that the shooter looks for.
class TouchClickArea : public Component {};
class TouchClickManager : public Behaviour {};
