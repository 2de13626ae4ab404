#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// The player's settings. Each is stored the moment it changes; the window keeps nothing of its own.
class SettingWindow : public Behaviour {
public:
    // Closing it, the privacy policy and the review panel are the home screen's business.
    struct Plan {
        std::function<void()> close;
        std::function<void()> showPrivacyPolicy;
        std::function<void()> askForReview;
    };
    static SettingWindow& Build(GameObject& canvas, Plan plan);

    // Puts the saved settings into force, and shows them.
    void LoadSetting();

    void BGMVolNuinas();
    void BGMVolPlus();
    void SEVolNuinas();
    void SEVolPlus();
    void LangageButton(int num);
    void FPS30Button();
    void FPS60Button();
    void AutoItemSellButton();
    void CameraShakeButton();
    void SkillEffButton();
    void TextShowButton();
    void SafeAreaButton();
    void GraficSettingButton();

    // These two lead away: to the page that shows the controls, and to the maker's page in the store.
    void ButtonSEtting();
    void GameWebJumpButon();

private:
    friend class SettingWindowLayout;

    struct VolumeRow {
        ui::Text* text;
        ui::Slider* bar;
    };

    void StepVolume(std::string_view key, float step);
    void SetFrameRate(bool sixty);
    void Flip(std::string_view key);
    void Apply();
    void ShowLangageButton();
    void GoSetting();

    VolumeRow bgmVol{};
    VolumeRow seVol{};
    std::array<theme::Button*, 5> lamgageButton{};
    theme::Button* fps30_ = nullptr;
    theme::Button* fps60_ = nullptr;
    theme::Button* autoSellText = nullptr;
    theme::Button* cameraShakeText = nullptr;
    theme::Button* SkillEffText = nullptr;
    theme::Button* TextDontShowText = nullptr;
    theme::Button* SafeAreaText = nullptr;
    theme::Button* graficSettingText = nullptr;
    theme::Button* soundButton_ = nullptr;
};
