/*
 * Runs the smithy's counter, where magic stones buy accessories and a second button leads to the
 * gear window. OpenWindow refreshes the screen from the saved upgrades and stock. Both crafting
 * buttons go through MayCraft before Craft pays and opens the chest. ShowHaveGatyaPointWindow
 * writes the stone count and then the badges, so it has to follow each change to the stones.
 */
#include "units/smithy/BlackSmithWindow.h"

#include "data/GameData.h"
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

// The arena level whose first clear grants the upgrade, or kNone.
int ArenaLevelGranting(int upgrade) {
    // The first matching rank in table order wins.
    for (const auto& rank : GameData::TogijyouData) {
        if (rank[ArenaCol::Reward] == upgrade) return rank[ArenaCol::Level];
    }
    return kNone;
}

}  // namespace

void BlackSmithWindow::OpenWindow() {
    SetActive(true);
    theme::Pop(*unit);
    ShowHaveGatyaPointWindow();
    unitText->SetText(LocaraizeText::Ui(UiText::BlacksmithGreeting));
    // Hidden first, so that the balloon pops up afresh after the delay each time the window opens.
    textWindow->SetActive(false);
    Invoke("ShowTextWindow", kBalloonDelay, [this] { ShowTextWindow(); });
    // Switches the label's parent, so that what surrounds the count disappears with it.
    orbGatyaPoint->Object().Parent()->SetActive(Saved::HasUpgrade(Upgrade::ChallengeUnlock));
    // Index 0 is accessories and 1 is gears, in both lists as in shopButtons_ and shopHints_.
    constexpr std::array kUnlocks = {Upgrade::ChallengeUnlock, Upgrade::GearUnlock};
    constexpr std::array kHints = {"smithy.accessoryHint", "smithy.gearHint"};
    for (int shop = 0; shop < std::ssize(kUnlocks); ++shop) {
        const bool open = Saved::HasUpgrade(kUnlocks[shop]);
        shopButtons_[shop]->SetTone(open ? theme::Tone::Gold : theme::Tone::Slate);
        shopButtons_[shop]->Label().SetColor(open ? theme::kCream : kLocked);
        // A shut counter says where it is opened.
        const int arenaLevel = open ? kNone : ArenaLevelGranting(kUnlocks[shop]);
        ui::Text& hint = *shopHints_[shop];
        // kNone stands for an open counter and also for a shut one that no arena rank opens; both
        // get the plain hint.
        hint.SetText(arenaLevel == kNone ? LocaraizeText::Label(kHints[shop])
                                         : LocaraizeText::Label("smithy.unlockAtArena", arenaLevel));
        hint.SetColor(arenaLevel == kNone ? theme::kCaption.color : theme::kBad);
    }
}

void BlackSmithWindow::ShowTextWindow() {
    textWindow->SetActive(true);
    theme::Pop(*textWindow);
}

void BlackSmithWindow::ShowHaveGatyaPointWindow() {
    const int stones = Wallet::Stock(Key::OrbGatyaPoint);
    // With 40 stones the 40 of "40/100" is coloured; from 100 on the number is plain, as in
    // "250/100".
    const std::string held =
        stones < needGatyapoint ? LocaraizeText::Colored(stones, "ff6b5e") : std::to_string(stones);
    orbGatyaPoint->SetText(held + "/" + std::to_string(needGatyapoint));
    CheckKajiyaBage();
}

void BlackSmithWindow::CheckKajiyaBage() {
    // Whole accessories only: 250 stones count as 2, and 99 as 0.
    const int accessories = Wallet::Stock(Key::OrbGatyaPoint) / needGatyapoint;
    const int gears = Gears::ReadyCount();
    bageObj[0]->Show(accessories);
    bageObj[1]->Show(gears);
    // The home badge shows the sum, so 2 accessories and 3 gears read 5. It is skipped when the
    // handle is empty.
    if (plan_.homeBadge) plan_.homeBadge->Show(accessories + gears);
}

bool BlackSmithWindow::MayCraft() {
    // Room is checked before stones, so a player who lacks both is told about the room.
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
    // The outcome of the payment is not looked at, so MayCraft must have passed just before.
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
    // Reached from the chest that Craft opens, so the unlock is not asked for again.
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
    // The gear window may have changed how many gears are ready, so the badges are counted again.
    CheckKajiyaBage();
}
