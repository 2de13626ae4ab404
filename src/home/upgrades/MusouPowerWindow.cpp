/*
 * Shows the window with fresh numbers: opening reads the seals in hand and sets the list's count,
 * and closing also clears the flag of the sub-window.
 */
#include "home/upgrades/MusouPowerWindow.h"

#include <fmt/format.h>

#include "data/ids/Upgrade.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"

void MusouPowerWindow::OpenWindow() {
    SetActive(true);
    pointText_->SetText(fmt::format("x{}", Wallet::Stock(Key::BattlePoints)));
    list_->SetCount(Upgrade::Count);
}

void MusouPowerWindow::CloseWindow() {
    SetActive(false);
    GlobalParam::windowOpenFlg[GlobalParam::kSubWindow] = false;
}
