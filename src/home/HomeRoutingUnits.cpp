// The way to the unit list, the party and a unit's details.
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"

void HomeControoler::OpenUnitChangeWindow(int type) {
    if (!Saved::GuideSeen(GuideId::BattleBasics)) return;
    EnterWindow();
    // TODO(units): unitListWindow->OpenWindow(type);

    const bool editsParty = type == 0;
    ShowGuideOnce(editsParty ? GuideId::Party : GuideId::Units);
    if (editsParty) tyutorealHand[HomeHand::PartyButton]->SetActive(false);
}

void HomeControoler::CloseUnitChangeWindow() {
    if (!LeaveWindow(false)) return;
    // TODO(units): unitListWindow->SetActive(false);

    CheckMissonComplate();
}

void HomeControoler::OpenTogijyouUnitListWindow() {
    GlobalParam::togijyouFlg = true;
    Prefs::SetInt(Key::NowTogijyouDeackNum, 0);
    GetState::GetPlayerStatsu();
    // TODO(units): open TogijyouuUnitListWindow on tab 0 in mode 0. It lies over the dungeon window; its start button
    // is dungeonControoler->StartTougijyou(), and its closing calls LeaveArenaDecks().
}

void HomeControoler::LeaveArenaDecks() {
    GlobalParam::togijyouFlg = false;
    GetState::GetPlayerParam();
}

void HomeControoler::OpenPartyWindow() {
    if (MainWindowLock()) return;
    LeaveArenaDecks();
    Hub().soundController->SoundPlay(Sfx::Button);
    if (!Saved::GuideSeen(GuideId::Town) || ShowGuideOnce(GuideId::Party)) return;
    EnterWindow();
    // TODO(units): partyWindow->OpenWindow();
}

void HomeControoler::ClosePartyWindow(bool seFlg) {
    if (!LeaveWindow(seFlg)) return;
    // TODO(units): partyWindow->SetActive(false);
}

void HomeControoler::OpenUnitDetealWindow(bool seFlg, [[maybe_unused]] int unitID) {
    if (MainWindowLock() || !Saved::GuideSeen(GuideId::BattleBasics)) return;
    EnterWindow(seFlg);
    // TODO(units): unitDetealWindow->ShowUnitWindow(unitID, 0);

    if (Saved::LastClearArea() >= kStrengtheningFloor) ShowGuideOnce(GuideId::Strengthening);
}

void HomeControoler::CloseUnitDetealWindow() {
    if (!LeaveWindow()) return;
    // TODO(units): unitDetealWindow->CloseWindow();
}
