// The way to the unit list, the party and a unit's details.
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "units/detail/WeaponLevelUpWindow.h"
#include "units/list/UnitListWindow.h"
#include "units/party/PartyWindow.h"

void HomeControoler::OpenUnitChangeWindow(int type) {
    if (!Saved::GuideSeen(GuideId::BattleBasics)) return;
    EnterWindow();
    unitListWindow->OpenWindow(type);

    // Type 0 edits the party, as the menu's Party button passes it; its pointing hand has done its
    // work once the window is open.
    const bool editsParty = type == 0;
    ShowGuideOnce(editsParty ? GuideId::Party : GuideId::Units);
    if (editsParty) tyutorealHand[HomeHand::PartyButton]->SetActive(false);
}

void HomeControoler::CloseUnitChangeWindow() {
    if (!LeaveWindow(false)) return;
    unitListWindow->SetActive(false);

    CheckMissonComplate();
}

void HomeControoler::OpenTogijyouUnitListWindow() {
    // The flag and the deck number are set before GetPlayerStatsu and the list run, so both
    // already find the arena's deck 0 in place.
    GlobalParam::togijyouFlg = true;
    Prefs::SetInt(Key::NowTogijyouDeackNum, 0);
    GetState::GetPlayerStatsu();
    // It lies over the dungeon window; its closing calls LeaveArenaDecks().
    TogijyouuUnitListWindow->tabNum = 0;
    TogijyouuUnitListWindow->OpenWindow(UnitListWindow::kParty);
}

// Ends the arena mode that OpenTogijyouUnitListWindow turned on: the flag falls first, and
// GetPlayerParam runs after it.
void HomeControoler::LeaveArenaDecks() {
    GlobalParam::togijyouFlg = false;
    GetState::GetPlayerParam();
}

void HomeControoler::OpenPartyWindow() {
    if (MainWindowLock()) return;
    LeaveArenaDecks();
    Hub().soundController->SoundPlay(Sfx::Button);
    // Before the town guide nothing opens. After it the first tap brings the party guide alone,
    // and the window follows on a later tap, once that guide is seen.
    if (!Saved::GuideSeen(GuideId::Town) || ShowGuideOnce(GuideId::Party)) return;
    EnterWindow();
    partyWindow->OpenWindow();
}

void HomeControoler::ClosePartyWindow(bool seFlg) {
    if (!LeaveWindow(seFlg)) return;
    partyWindow->SetActive(false);
}

void HomeControoler::OpenUnitDetealWindow(bool seFlg, int unitID) {
    if (MainWindowLock() || !Saved::GuideSeen(GuideId::BattleBasics)) return;
    EnterWindow(seFlg);
    unitDetealWindow->ShowUnitWindow(unitID, WeaponLevelUpWindow::kNormal);

    // The same floor opens the strengthening list in OpenKyoukaWindow.
    if (Saved::LastClearArea() >= kStrengtheningFloor) ShowGuideOnce(GuideId::Strengthening);
}

void HomeControoler::CloseUnitDetealWindow() {
    if (!LeaveWindow()) return;
    unitDetealWindow->CloseWindow();
}
