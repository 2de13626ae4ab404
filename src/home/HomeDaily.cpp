// The daily reset and the login bonus.
#include "data/ids/Upgrade.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/bonus/ADController.h"
#include "home/daily/DailyReset.h"
#include "home/daily/LoginWindow.h"
#include "home/daily/WebTime.h"
#include "home/sound/SoundController.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "theme/CountBadge.h"

namespace {

// The comparison is strict, so clearing floor 5 is not enough; the daily check starts at 6.
constexpr int kDailyAfterFloor = 5;
constexpr int kLoginGems = 500;

}  // namespace

void HomeControoler::CheckCharangeDungeon() {
    // The badges are set to zero first because the time arrives later, and below the required
    // floor it is not asked for at all.
    for (const auto& badge : charengeBages) badge->Show(0);
    if (Saved::LastClearArea() > kDailyAfterFloor) GetServerTime([this](Clock::Time utc) { OnToday(utc); });
}

void HomeControoler::GetServerTime(std::function<void(Clock::Time utc)> callback) {
    StartRoutine("GetNowTimeCoroutine", WebTime::Ask(WebTime::Configured(), std::move(callback)));
}

void HomeControoler::OnToday(Clock::Time serverUtc) {
    const DailyReset::Day day = DailyReset::Today(serverUtc);
    if (DailyReset::AlreadyGranted(day)) {
        CheckCharengeBages();
        return Log::Info("[DailyReward] Already granted today");
    }
    // The challenges are rotated before the badges are counted, so the badges show the new day's
    // number.
    DailyReset::RotateChallenges();
    CheckCharengeBages();
    // The day and its bonus are stored together, in this frame, or neither is.
    Prefs::SetString(day.key, day.text);
    GetLoginBunas();
    Log::Info("[DailyReward] Granted ({} reset)", day.japan ? "JST-0" : "UTC-0");
}

void HomeControoler::CheckCharengeBages() {
    // Without the upgrade the badges show 0, even on a day when the challenges were rotated.
    const int left = Saved::HasUpgrade(Upgrade::ChallengeUnlock) ? DailyReset::ChallengesLeft() : 0;
    for (const auto& badge : charengeBages) badge->Show(left);
}

void HomeControoler::GetLoginBunas() {
    MainWindowLock() = true;
    loginWindow->Show();
    // The gems and the ticket are credited as the window opens; closing it adds nothing.
    Wallet::AddGems(kLoginGems);
    Wallet::Add(Key::BunasGatyaTcikets, 1);
    Hub().soundController->SoundPlay(Sfx::TreasureCaught);
}

// The web may answer after the player has opened a window, which then keeps its hold on the menu.
void HomeControoler::CloseLogionButton() {
    // An active menu means that no other main window is open, so the lock is released. A hidden
    // menu keeps it held.
    MainWindowLock() = !meinMenuButton->IsActive();
    Hub().soundController->SoundPlay(Sfx::Close);
    loginWindow->SetActive(false);
    // The bonus added a ticket, so the count on the button is out of date until this runs.
    ShowBunasdungeonButton();
}

void HomeControoler::ShowAdButton_Login() {
    // The exchange returns the old value: the first call gets false and goes on, later ones stop
    // here until ForgetModes clears the flag.
    if (std::exchange(GlobalParam::loginAdButton, true)) return;
    Hub().aDController->ShowAdMoviewButton(ADController::kLoginDoubling);
}
