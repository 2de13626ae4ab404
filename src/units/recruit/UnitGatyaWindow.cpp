/*
 * Runs the knocks, the draw and the reveal at the recruiting door. DoorTap counts knocks, and the
 * last one leads to StartAnimation, which makes the draw first and plays the opening only if it
 * brought someone. EndUnitAnimation then shows the result after a delay, with draw_ carrying the
 * unit between these steps. StartGatyaAnimation puts the scene, the knock count and openGatyaFlg
 * back to the closed door.
 */
#include "units/recruit/UnitGatyaWindow.h"

#include "data/PlayerData.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/sound/SoundController.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/recruit/UnitProfile.h"

namespace {

// Shared by the reveal sound and the result panel, and longer than the 0.8 that the wings take to
// slide apart.
constexpr float kOpening = 2;
constexpr float kKnockEcho = 0.15f;
constexpr float kWingTravel = 250;
constexpr int kTopRarity = 2;

void Play(int effect) {
    Hub().soundController->SoundPlay(effect);
}

}  // namespace

void UnitGatyaWindow::StartGetPark() {
    SetActive(true);
    StartGatyaAnimation();
}

void UnitGatyaWindow::StartGatyaAnimation() {
    // A reveal still pending from an earlier round would otherwise put its result beside the
    // closed door.
    CancelAllInvokes();
    renzokuButton->SetActive(false);
    tapText->SetActive(true);
    for (int side = 0; side < std::ssize(wings_); ++side) {
        wings_[side]->SetActive(true);
        // The closed wings rest at -125 and 125, so that two halves of 250 meet in the middle.
        wings_[side]->position.x = (side == 0 ? -1 : 1) * kWingTravel / 2;
    }
    light_->SetActive(false);
    shaine->SetActive(false);
    GetUnitSprite->Object().SetActive(false);
    unitDetealWindow->SetActive(false);
    gatyaTapCount = 0;
    openGatyaFlg = false;
    ShowPayment();
}

void UnitGatyaWindow::ShowPayment() {
    const int tickets = Wallet::Stock(Key::ParkGatyaTcikets);
    // Tickets are named ahead of gems as long as one is in stock.
    payment_->SetText(tickets > 0 ? LocaraizeText::Label("recruit.doorTicket", tickets)
                                  : LocaraizeText::Label("recruit.doorGems", Door::kGems));
    payment_->SetColor(Door::CanPay() ? theme::kCream : theme::kBad);
}

void UnitGatyaWindow::DoorTap() {
    // Without this, three more taps during the opening would start a second draw before the first
    // is shown.
    if (openGatyaFlg) return;
    tapText->SetActive(false);
    for (GameObject* wing : wings_) Tween::On(*wing).Shake({14, 0, 0}, 0.25f, 30).Unscaled();
    // Taps one and two only knock; the third brings the count to kKnocks and falls through to the
    // draw.
    if (++gatyaTapCount < kKnocks) {
        Play(Sfx::RecruitKnock);
        Invoke("DoorSE", kKnockEcho, [] { Play(Sfx::RecruitKnock); });
        return;
    }
    gatyaTapCount = 0;
    StartAnimation();
}

// The door opens only on a draw that can be paid for and has someone to bring.
void UnitGatyaWindow::StartAnimation() {
    draw_ = Door::GetUnitGatya();
    if (draw_.outcome == Door::Draw::Outcome::CannotPay) {
        Hub().ararrtControoler->ShowArrart(Alert::NotEnoughGems);
        return StartGatyaAnimation();
    }
    if (draw_.outcome == Door::Draw::Outcome::NobodyLeft) {
        Hub().ararrtControoler->ShowArrart(Alert::NobodyLeftToRecruit);
        return CloseGatyaWindow();
    }
    openGatyaFlg = true;
    Play(Sfx::RecruitStart);
    for (int side = 0; side < std::ssize(wings_); ++side) {
        // The left wing goes from -125 to -375 and the right from 125 to 375, just clear of the
        // 500 wide doorway.
        const float from = wings_[side]->position.x;
        Tween::On(*wings_[side]).MoveX(from, from + (side == 0 ? -1 : 1) * kWingTravel, 0.8f, Ease::InOutQuad);
    }
    light_->SetActive(true);
    theme::Pop(*light_);
    GetUnitSprite->sprite = Hub().GetSprite(draw_.unit, SpriteType::Unit);
    GetUnitSprite->Object().SetActive(true);
    theme::Pop(GetUnitSprite->Object());
    const bool legend = PlayerData::UnitDatas[draw_.unit][UnitCol::Rarity] >= kTopRarity;
    Invoke(legend ? "LegendSE" : "NormalSE", kOpening, [this, legend] {
        Play(legend ? Sfx::RecruitLegendary : Sfx::RecruitResult);
        if (legend) shaine->SetActive(true);
    });
    Play(Sfx::Equip);
    Invoke("EndUnitAnimation", kOpening, [this] { EndUnitAnimation(); });
}

void UnitGatyaWindow::EndUnitAnimation() {
    if (GlobalParam::getUnitID == kNone) return;
    openGatyaFlg = false;
    unitDetealWindow->SetActive(true);
    ShowGetUnit();
}

void UnitGatyaWindow::ShowGetUnit() {
    profile_->Show(draw_.unit);
    // StartAnimation has already turned back the outcomes without a unit, so what is not new here
    // is a duplicate.
    const bool isNew = draw_.outcome == Door::Draw::Outcome::NewUnit;
    newMark->SetActive(isNew);
    levelUpObj->SetActive(!isNew);
    theme::Pop(isNew ? *newMark : *levelUpObj);
    renzokuButton->SetActive(true);
    ShowPayment();
}

void UnitGatyaWindow::DoRenzokuGatyaButton() {
    // Checked before the reset, so that a refusal leaves the present result on screen.
    if (!Door::CanPay()) return Hub().ararrtControoler->ShowArrart(Alert::NotEnoughGems);
    // The wings slide from wherever they stand, so they must be closed again first; the knocks are
    // skipped.
    StartGatyaAnimation();
    StartAnimation();
}

void UnitGatyaWindow::CloseGatyaWindow() {
    SetActive(false);
    if (close_) close_();
}

void UnitGatyaWindow::OnHide() {
    CancelAllInvokes();
}
