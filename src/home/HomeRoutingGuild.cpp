// The way to recruiting.
#include "data/ids/MissionId.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/sound/SoundController.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "units/recruit/GatyaControoler.h"
#include "units/recruit/PickUpCharaWindow.h"
#include "units/recruit/UnitGatyaWindow.h"

void HomeControoler::OpenGatyaWindow() {
    if (!Saved::GuideSeen(GuideId::BattleBasics)) return;
    EnterWindow();
    gatyaControoler->OpenWindow(GatyaControoler::kGemTab);

    // The guide comes after OpenWindow, so it is raised with the gem tab already open.
    ShowGuideOnce(GuideId::Recruiting);
}

void HomeControoler::CloseGatyaWindow() {
    if (!LeaveWindow()) return;
    gatyaControoler->SetActive(false);

    CheckMissonComplate();
    // Needs at least one counted recruit, so a player who only looked in gets no guide about a new
    // member.
    if (Saved::Count(Key::GiftMissonProgress(MissionId::Recruits)) > 0) ShowGuideOnce(GuideId::NewMember);
}

void HomeControoler::OpenPickUpWindwWindow() {
    if (SubWindowLock()) return;
    Hub().soundController->SoundPlay(Sfx::Button);
    pickUpCharaWindow->OpenWindow();

    // While this is held LeaveWindow refuses, so CloseGatyaWindow cannot take the recruiting
    // window away from under the pick-up window.
    SubWindowLock() = true;
}

void HomeControoler::ClosePickUpWindwWindow() {
    Hub().soundController->SoundPlay(Sfx::Close);
    SubWindowLock() = false;
    pickUpCharaWindow->SetActive(false);
}

void HomeControoler::OpenDoorRecruiting() {
    if (SubWindowLock()) return;
    // Held until CloseDoorRecruiting; a second tap meanwhile ends at the test above and does not
    // start another recruiting.
    SubWindowLock() = true;
    unitGatyaWindow->StartGetPark();
}

// The door opens from the tavern, so it leads back there rather than to the shop-keeper's offer.
void HomeControoler::CloseDoorRecruiting() {
    SubWindowLock() = false;
    gatyaControoler->ReOpen();
}
