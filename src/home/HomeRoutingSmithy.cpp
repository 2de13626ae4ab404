// The way to the blacksmith, the dismantle panel and the stone-strengthening list.
#include "data/ids/Upgrade.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/sound/SoundController.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "units/items/MaterialWindow.h"
#include "units/smithy/BlackSmithWindow.h"

void HomeControoler::OpenBlackSmithWindow() {
    if (!Saved::GuideSeen(GuideId::BattleBasics)) return;
    EnterWindow();
    blackSmithWindow->OpenWindow();

    // At most one guide is raised per visit, in this order. With the blacksmith's seen, 2 in
    // OrbGatyaPoint and the accessories' unseen, the accessories guide comes now and the gears
    // guide waits for a later visit.
    if (ShowGuideOnce(GuideId::Blacksmith)) return;
    if (Wallet::Stock(Key::OrbGatyaPoint) > 0 && ShowGuideOnce(GuideId::Accessories)) return;
    if (Saved::HasUpgrade(Upgrade::GearUnlock)) ShowGuideOnce(GuideId::Gears);
}

void HomeControoler::CloseBlackSmithWindow() {
    // The dismantle panel goes with the blacksmith, or its lock would stay behind and hold every other window open.
    if (SubWindowLock()) CloseSellWindow();
    // The result can be ignored: CloseSellWindow has just cleared the one lock that makes
    // LeaveWindow refuse.
    LeaveWindow();
    blackSmithWindow->SetActive(false);

    CheckMaxItems();
}

void HomeControoler::OpenSellWindow() {
    shopSellWindow->SellWindowChangeTabButton(0);

    // Makes LeaveWindow refuse until CloseSellWindow gives the lock back.
    SubWindowLock() = true;
}

void HomeControoler::CloseSellWindow() {
    Hub().soundController->SoundPlay(Sfx::Close);
    SubWindowLock() = false;
    shopSellWindow->SetActive(false);
}

void HomeControoler::OpenKyoukaWindow(int num) {
    if (MainWindowLock()) return;
    if (Saved::LastClearArea() < kStrengtheningFloor) return Hub().ararrtControoler->ShowArrart(Alert::NotAvailableYet);
    // The first tap shows only the guide; the window opens on a later one, once the guide counts
    // as seen.
    if (ShowGuideOnce(GuideId::Missions)) return;
    EnterWindow();
    kyoukaWindow->ChangeTabButton(num);
}

void HomeControoler::CloseKyoukaWindow() {
    if (!LeaveWindow()) return;
    kyoukaWindow->SetActive(false);
}
