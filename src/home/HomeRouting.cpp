// The steps that all windows share, and the way to the dungeons, the missions, the settings and the help.
#include "guide/TyutorealControoler.h"
#include "guide/help/HelpControoler.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/dungeon/DungeonControoler.h"
#include "home/missions/MissiontWindowControoler.h"
#include "home/settings/SettingWindow.h"
#include "home/sound/SoundController.h"
#include "platform/device/Device.h"
#include "state/Links.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"

// Takes the lock without looking at it, so an opener that must not run over another window tests
// MainWindowLock() first.
void HomeControoler::EnterWindow(bool withSound) {
    if (withSound) Hub().soundController->SoundPlay(Sfx::Button);
    MainWindowLock() = true;
    meinMenuButton->SetActive(false);
}

// Refuses while a sub window is open and then changes nothing. A closer should hide its own window
// only on true; otherwise the menu would stay hidden with no window left to bring it back.
bool HomeControoler::LeaveWindow(bool withSound) {
    if (SubWindowLock()) return false;
    if (withSound) Hub().soundController->SoundPlay(Sfx::Close);
    MainWindowLock() = false;
    meinMenuButton->SetActive(true);
    return true;
}

// Returns true only when this call started the guide, so callers can chain guides or stop there.
// The seen mark is read here, not set.
bool HomeControoler::ShowGuideOnce(int guide) {
    if (Saved::GuideSeen(guide)) return false;
    Hub().tyutorealControoler->CallShowText(guide);
    return true;
}

void HomeControoler::OpenDungeonSelectWindow() {
    EnterWindow(false);
    dungeonControoler->OpenDungeonWindow(DungeonControoler::kTower);
    Hub().soundController->SoundPlay(Sfx::Button);
}

void HomeControoler::CloseDungeonSelectWindow() {
    if (!LeaveWindow()) return;
    dungeonControoler->SetActive(false);
    // The arena's unit list opens over this window, so leaving it also ends the arena mode.
    LeaveArenaDecks();
}

// Takes no main lock: it only raises the question, and the menu is not hidden for it.
void HomeControoler::OpenBunasDungenWindow() {
    if (SubWindowLock()) return;
    Hub().soundController->SoundPlay(Sfx::Button);
    Hub().yesNoButtonControoler->ShowYesNoWindow(Question::EnterTreasury);
}

void HomeControoler::OpenYesNoWindow(Question type, int param1) {
    if (MainWindowLock()) return;
    Hub().yesNoButtonControoler->ShowYesNoWindow(type, param1);
}

void HomeControoler::OpenMissonWindow() {
    EnterWindow();
    missiontWindow->OpenWindow();
    // The missions guide waits until the town guide has been seen.
    if (Saved::GuideSeen(GuideId::Town)) ShowGuideOnce(GuideId::Missions);
}

void HomeControoler::CloseMissionWindow() {
    if (!LeaveWindow()) return;
    missiontWindow->CloseWindow();
    CheckMissonComplate();
}

void HomeControoler::OpenSettingWindow() {
    EnterWindow();
    settingWindow->SetActive(true);
}

void HomeControoler::CloseSettingWindow() {
    if (LeaveWindow()) settingWindow->SetActive(false);
}

void HomeControoler::PrivacyPolicyJump() {
    Device::OpenUrl(Links::Get("privacyPolicy"));
}

void HomeControoler::OpenHelpWindow() {
    EnterWindow();
    helpControoler->ShowHelpList();
}

void HomeControoler::CloseHelpWindow() {
    if (!LeaveWindow()) return;
    helpControoler->SetActive(false);
    helpControoler->helpListWindow->SetActive(false);
}
