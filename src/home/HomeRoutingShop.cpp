// The shop-keeper's counter, with recruiting and power seals for gold, and the list of upgrades.
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/shop/ShopKeeperPanel.h"
#include "home/sound/SoundController.h"
#include "home/upgrades/MusouPowerWindow.h"
#include "platform/app/App.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"

namespace {

constexpr float kOfferAgainAfter = 1;
constexpr std::string_view kOfferColor = "ffee88";

}  // namespace

// The keeper's counter is for the developer: a player would pay there for nothing.
void HomeControoler::OpenGetUnitWindow() {
    if (SubWindowLock() || !App::IsDebug()) return;
    // YesButton reads this to know which offer is being answered, so it is set before the answers
    // can appear.
    yesnoType = kRecruitOffer;
    OpenShopKeeperPanel();
    using LocaraizeText::Colored;
    // Tickets go before gems: with 3 in stock the text offers the chest and shows お宝チケット:3枚, with
    // 0 it names the price in gems.
    const int tickets = Wallet::Stock(Key::ParkGatyaTcikets);
    shopKeeperPanel->Say(tickets <= 0
                             ? Colored(GetState::GetGatyaPoint(), kOfferColor) + "ジェムで\n仲間を募集しますか？"
                             : "お宝チケットを使って\n金の宝箱を開けますか？\n\n" +
                                   Colored(fmt::format("お宝チケット:{}枚", tickets), kOfferColor));
}

// Also runs from the timer that BuyMusouPoint sets, so each further offer is worded with the price
// and amount that hold by then.
void HomeControoler::OpenMusouPowerBuyWindow() {
    if (SubWindowLock()) return;
    yesnoType = kPowerSealOffer;
    OpenShopKeeperPanel();
    using LocaraizeText::Colored;
    shopKeeperPanel->Say("ここだけの話ですけど\nあなたになら" +
                         Colored(fmt::format("{}ゴールド", GetState::GetMusouPowerBuyGold()), kOfferColor) +
                         "で\n力の刻印を" +
                         Colored(fmt::format("{}個", GetState::GetMusouPowerBuyPoint()), kOfferColor) +
                         "\n売ってもいいんですが…\n買いますか？");
}

// The answers come a frame after the offer, so that the tap that asked cannot answer too.
void HomeControoler::OpenShopKeeperPanel() {
    EnterWindow();
    shopKeeperPanel->SetActive(true);
    shopKeeperPanel->ShowAnswers(false);
    Invoke("OpenGatyaYesNOWindou", 0, [this] { OpenGatyaYesNOWindou(); });
}

void HomeControoler::OpenGatyaYesNOWindou() {
    shopKeeperPanel->ShowAnswers(true);
}

void HomeControoler::CloseShopKeeperPanel() {
    // A purchase leaves the next offer pending for a delay of 1. Without the cancel, closing the
    // counter in that time would see it open again.
    CancelInvoke("OpenMusouPowerBuyWindow");
    if (LeaveWindow()) shopKeeperPanel->SetActive(false);
}

void HomeControoler::YesButton() {
    if (SubWindowLock()) return;
    if (yesnoType == kRecruitOffer) {
        shopKeeperPanel->SetActive(false);
        return OpenGatyaWindow();
    }
    // Having exactly the price is enough: at a price of 500, 499 gold brings the alert and 500
    // goes on to the purchase.
    if (GlobalParam::haveGold < GetState::GetMusouPowerBuyGold())
        return Hub().ararrtControoler->ShowArrart(Alert::NotEnoughGold);
    BuyMusouPoint();
}

void HomeControoler::BuyMusouPoint() {
    // Both values are read before anything is paid or counted, so the gold taken and the points
    // given belong to the same offer.
    const int price = GetState::GetMusouPowerBuyGold();
    const int points = GetState::GetMusouPowerBuyPoint();
    // A failed payment ends here, before goods, sound or count.
    if (!Wallet::PayGold(price)) return;
    // With the answers gone, a second yes cannot be tapped while the thanks are shown.
    shopKeeperPanel->ShowAnswers(false);
    shopKeeperPanel->Say("まいどありっ！");
    MainWindowLock() = false;
    Hub().soundController->SoundPlay(Sfx::Trade);
    Wallet::Add(Key::BattlePoints, points);
    Saved::AddToCount(Key::BuyMusouCount);
    Invoke("OpenMusouPowerBuyWindow", kOfferAgainAfter, [this] { OpenMusouPowerBuyWindow(); });
}

void HomeControoler::OpenMusouPowerWindow() {
    if (MainWindowLock()) return;
    EnterWindow();
    musouPowerWindow->OpenWindow();
}

void HomeControoler::CloseMusouPowerWindow() {
    musouPowerWindow->CloseWindow();
    LeaveWindow();
}
