#include "units/smithy/BlackSmithWindow.h"

#include "data/ids/Upgrade.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/sound/SoundController.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/CountBadge.h"
#include "theme/Theme.h"
#include "units/chest/GetItemEffectWindow.h"
#include "units/smithy/GearRules.h"
#include "units/smithy/GiarWindow.h"

namespace {

constexpr float kBalloonDelay = 0.25f;
constexpr Color kLocked{0.5f, 0.5f, 0.5f, 1};

void Play(int effect) {
    Hub().soundController->SoundPlay(effect);
}

}  // namespace

void BlackSmithWindow::OpenWindow() {
    SetActive(true);
    theme::Pop(*unit);
    ShowHaveGatyaPointWindow();
    unitText->SetText(LocaraizeText::Ui(UiText::BlacksmithGreeting));
    textWindow->SetActive(false);
    Invoke("ShowTextWindow", kBalloonDelay, [this] { ShowTextWindow(); });
    orbGatyaPoint->Object().Parent()->SetActive(Saved::HasUpgrade(Upgrade::ChallengeUnlock));
    for (const auto& [button, upgrade] :
         {std::pair(shopButtons_[0], Upgrade::ChallengeUnlock), std::pair(shopButtons_[1], Upgrade::GearUnlock)}) {
        const bool open = Saved::HasUpgrade(upgrade);
        button->SetTone(open ? theme::Tone::Gold : theme::Tone::Slate);
        button->Label().SetColor(open ? theme::kCream : kLocked);
    }
}

void BlackSmithWindow::ShowTextWindow() {
    textWindow->SetActive(true);
    theme::Pop(*textWindow);
}

void BlackSmithWindow::ShowHaveGatyaPointWindow() {
    const int stones = Wallet::Stock(Key::OrbGatyaPoint);
    const std::string held =
        stones < needGatyapoint ? LocaraizeText::Colored(stones, "ff6b5e") : std::to_string(stones);
    orbGatyaPoint->SetText(held + "/" + std::to_string(needGatyapoint));
    CheckKajiyaBage();
}

void BlackSmithWindow::CheckKajiyaBage() {
    const int accessories = Wallet::Stock(Key::OrbGatyaPoint) / needGatyapoint;
    const int gears = Gears::ReadyCount();
    bageObj[0]->Show(accessories);
    bageObj[1]->Show(gears);
    if (plan_.homeBadge) plan_.homeBadge->Show(accessories + gears);
}

bool BlackSmithWindow::MayCraft() {
    if (GetState::GetOrbDataIndex() == kNone) {
        Hub().ararrtControoler->ShowArrart(Alert::AccessoriesFull);
        return false;
    }
    if (Wallet::Stock(Key::OrbGatyaPoint) < needGatyapoint) {
        Hub().ararrtControoler->ShowArrart(Alert::NotEnoughMagicStones);
        return false;
    }
    return true;
}

// The stones are paid in the same frame as the chest stores its accessory.
void BlackSmithWindow::Craft() {
    Wallet::Pay(Key::OrbGatyaPoint, needGatyapoint);
    getItemEffectWindow->OpenWindow();
    ShowHaveGatyaPointWindow();
}

void BlackSmithWindow::GetAccesaryButton() {
    if (!Saved::HasUpgrade(Upgrade::ChallengeUnlock)) return Hub().ararrtControoler->ShowArrart(Alert::CraftingLocked);
    if (!MayCraft()) return;
    Play(Sfx::Confirm);
    Craft();
}

void BlackSmithWindow::GetOrbButton() {
    if (MayCraft()) Craft();
}

void BlackSmithWindow::CloseGetOrbWindow() {
    Play(Sfx::Button);
    getItemEffectWindow->SetActive(false);
    unitText->SetText(LocaraizeText::Ui(UiText::BlacksmithAfterCraft));
    ShowHaveGatyaPointWindow();
}

void BlackSmithWindow::OpenGiarWindow() {
    if (!Saved::HasUpgrade(Upgrade::GearUnlock)) return Hub().ararrtControoler->ShowArrart(Alert::GearLocked);
    Play(Sfx::Button);
    giarWindow_->OpenWindow();
}

void BlackSmithWindow::CloseGiarWindow() {
    Play(Sfx::Close);
    giarWindow_->SetActive(false);
    CheckKajiyaBage();
}
