/*
 * Puts the saved settings on the window's controls and writes changes back. Most handlers save the
 * new value and then call Apply, which sets its rows again from the save, so the save is the one
 * source of what is shown. LoadSetting fills in missing keys and draws the sound, language and
 * auto-sell buttons, which Apply leaves alone. The language and controls buttons end by loading
 * another scene.
 */
#include "home/settings/SettingWindow.h"

#include "home/dialog/YesNoButtonControoler.h"
#include "home/sound/SoundController.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/Links.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/FadeSheet.h"
#include "theme/Theme.h"

namespace {

constexpr float kVolumeStep = 10;
constexpr float kSecondsToControls = 0.5f;

// What a press of the auto-sell button reads, from "keep everything" up: Japanese, or these English words in every
// other language. Opening the window shows the translated row instead.
constexpr std::array kAutoSellJapanese = {"自動売却しない", "コモンのみ", "アンコモンまで", "レアまで", "S.レアまで"};
constexpr std::array kAutoSellElsewhere = {"Do not sell", "COMMON only", "To UNCOMMON", "To RARE", "To S.RARE"};

void Click() {
    Hub().soundController->SoundPlay(Sfx::Button);
}

void ShowSwitch(theme::Button& button, bool on) {
    button.SetLabel(on ? "ON" : "OFF").SetTone(on ? theme::Tone::Green : theme::Tone::Slate);
}

}  // namespace

void SettingWindow::LoadSetting() {
    if (!Prefs::HasKey(Key::AutoItemSellRearty)) Prefs::SetInt(Key::AutoItemSellRearty, kNone);
    // The screen decides only while nothing is saved: the flag starts on where there is a bottom
    // inset and off elsewhere. After that the saved choice stands.
    if (!Prefs::HasKey(Key::SafeAreaFlg)) Saved::SetFlag(Key::SafeAreaFlg, Screen::SafeAreaBottom() > 0);
    // The saved value is an offset from the "common" entry, so -1, which sells nothing, reads the
    // entry just before it.
    autoSellText->SetLabel(LocaraizeText::Ui(UiText::AutoSellCommon + Saved::AutoItemSellRarity()));
    ShowSwitch(*soundButton_, GlobalParam::audioFlg);
    // Apply doesn't touch the sound switch, so the sound controller is given this way to redraw
    // it.
    Hub().soundController->showSoundButton = [this](bool on) { ShowSwitch(*soundButton_, on); };
    ShowLangageButton();
    Apply();
}

// Puts settings into effect as well as showing them: the frame rate and the camera shake flag are
// set here too. Running it again without a change in the save gives the same result.
void SettingWindow::Apply() {
    for (const auto& [row, key] : {std::pair(bgmVol, Key::BGMVol), std::pair(seVol, Key::SEVol)}) {
        row.text->SetText(fmt::format("{:.0f}", Saved::Volume(key)));
        // The text shows the volume itself, the bar its share of kFullVolume.
        row.bar->SetValue(Saved::Volume(key) / Saved::kFullVolume);
    }

    const bool sixty = Saved::Flag(Key::FPSFlg);
    Time::SetFrameRate(sixty ? 60 : 30);
    fps30_->SetChosen(!sixty);
    fps60_->SetChosen(sixty);

    GlobalParam::camerashakeFlg = Saved::Flag(Key::CamerashakeFlg);
    // This switch and the next two are the reverse of their saved flags: a set flag reads OFF. The
    // safe area switch below them shows its flag as it is.
    ShowSwitch(*cameraShakeText, !GlobalParam::camerashakeFlg);
    ShowSwitch(*SkillEffText, !Saved::Flag(Key::SkillEffCutFlg));
    ShowSwitch(*TextDontShowText, !Saved::Flag(Key::TextDontShowFlg));
    ShowSwitch(*SafeAreaText, Saved::Flag(Key::SafeAreaFlg));
    graficSettingText->SetLabel(
        LocaraizeText::Ui(Saved::Flag(Key::GraficSetting) ? UiText::PerformanceLowLoad : UiText::PerformanceNormal));
}

void SettingWindow::ShowLangageButton() {
    // A button's place in the array is its language number, so the order must match LanguageIndex.
    for (int i = 0; i < std::ssize(lamgageButton); ++i) lamgageButton[i]->SetChosen(i == GlobalParam::langage);
}

void SettingWindow::BGMVolNuinas() {
    StepVolume(Key::BGMVol, -kVolumeStep);
}
void SettingWindow::BGMVolPlus() {
    StepVolume(Key::BGMVol, kVolumeStep);
}
void SettingWindow::SEVolNuinas() {
    StepVolume(Key::SEVol, -kVolumeStep);
}
void SettingWindow::SEVolPlus() {
    StepVolume(Key::SEVol, kVolumeStep);
}

void SettingWindow::StepVolume(std::string_view key, float step) {
    // Saved first, because the two calls that follow work from the save. The clamp makes a press
    // at either end leave the volume where it is.
    Prefs::SetFloat(key, std::clamp(Saved::Volume(key) + step, 0.f, Saved::kFullVolume));
    SoundController::ApplySavedVolumes();
    Click();
    Apply();
}

// Every label is written when its scene is laid out, so the new language takes a new scene.
void SettingWindow::LangageButton(int num) {
    Prefs::SetInt(Key::Langage, num);
    Scene::Load(SceneName::Home);
    GlobalParam::windowOpenFlg[GlobalParam::kMainWindow] = false;
    Click();
}

void SettingWindow::FPS30Button() {
    SetFrameRate(false);
}
void SettingWindow::FPS60Button() {
    SetFrameRate(true);
}

void SettingWindow::SetFrameRate(bool sixty) {
    Saved::SetFlag(Key::FPSFlg, sixty);
    Click();
    Apply();
}

void SettingWindow::AutoItemSellButton() {
    // Saved rarities run from -1 to 3, and places in the word lists from 0 to 4. Adding 1 turns
    // one into the other, and 1 more moves on: a saved 0 gives place 2 and is saved as 1, while 3
    // gives 5 % 5 = 0 and is saved as -1, back to selling nothing.
    const int choice = (Saved::AutoItemSellRarity() + 2) % std::ssize(kAutoSellJapanese);
    Prefs::SetInt(Key::AutoItemSellRearty, choice - 1);
    autoSellText->SetLabel(
        (GlobalParam::langage == LanguageIndex::Japanese ? kAutoSellJapanese : kAutoSellElsewhere)[choice]);
    Click();
}

void SettingWindow::CameraShakeButton() {
    Flip(Key::CamerashakeFlg);
}
void SettingWindow::SkillEffButton() {
    Flip(Key::SkillEffCutFlg);
}
void SettingWindow::TextShowButton() {
    Flip(Key::TextDontShowFlg);
}
void SettingWindow::SafeAreaButton() {
    Flip(Key::SafeAreaFlg);
}

// Serves the on/off settings whose rows Apply redraws, so a new switch needs a line there as well
// as a handler.
void SettingWindow::Flip(std::string_view key) {
    Saved::SetFlag(key, !Saved::Flag(key));
    Click();
    Apply();
}

void SettingWindow::GraficSettingButton() {
    Saved::SetFlag(Key::GraficSetting, !Saved::Flag(Key::GraficSetting));
    Apply();
}

void SettingWindow::ButtonSEtting() {
    Hub().yesNoButtonControoler->moveBackSeet->Lower(kSecondsToControls);
    // The wait equals the time the sheet takes to come down, so the scene changes behind it.
    Invoke("GoSetting", kSecondsToControls, [this] { GoSetting(); });
}

void SettingWindow::GoSetting() {
    Scene::Load(SceneName::ButtonSetting);
}

void SettingWindow::GameWebJumpButon() {
    Device::OpenUrl(Links::Get("developerPage"));
}
