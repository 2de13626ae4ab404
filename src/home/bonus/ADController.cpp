/*
 * Grants the home screen's timed bonuses and decides when their buttons show. OnStart hides the
 * gem buttons and plans CheckAd, which shows them if GemBonusDue agrees. A grant goes through
 * ShowAdMoviewButton, and the gem bonus stores the time that GemBonusDue measures from next.
 */
#include "home/bonus/ADController.h"

#include "data/ids/MissionId.h"
#include "home/HomeControoler.h"
#include "home/daily/LoginWindow.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/sound/SoundController.h"
#include "platform/device/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Control.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"

namespace {

constexpr float kCheckAfter = 1.15f;
constexpr float kDoublePressGuard = 0.1f;
constexpr int kBonusFromFloor = 3;
constexpr Clock::Time kSecondsBetweenGemBonuses = 600;
constexpr int kBonusGems = 200;
constexpr int kLoginGems = 500;

bool AtHome() {
    return Scene::Name() == SceneName::Home;
}

}  // namespace

void ADController::OnStart() {
    for (const auto& button : adMovieButton) {
        // Either slot may be empty; the home layout fills only the first.
        if (button) button->SetActive(false);
    }
    if (expAdButton) {
        expAdButton->SetActive(true);
        if (auto* control = expAdButton->Get<ui::Control>()) control->interactable = false;
    }
    Invoke("CheckAd", kCheckAfter, [this] { CheckAd(); });
}

bool ADController::GemBonusDue() {
    if (Saved::LastClearArea() < kBonusFromFloor) return false;
    // A time that cannot be read no longer holds the bonus back.
    const auto last = Clock::Parse(Prefs::GetString(Key::AdButtonTime));
    // Both times are local. After a bonus taken at 12:00:00 the next is refused at 12:09:59 and
    // due at 12:10:00.
    return !last || Clock::LocalNow() - *last >= kSecondsBetweenGemBonuses;
}

void ADController::CheckAd() {
    // Without a save, or in another scene, the buttons keep the state they have.
    if (!Saved::Flag(Key::GameDataInstance) || !AtHome()) return;
    const bool due = GemBonusDue();
    for (const auto& button : adMovieButton) {
        if (button) button->SetActive(due);
    }
}

void ADController::ShowAdMoviewButton(int type) {
    if (AtHome()) {
        Hub().soundController->SoundPlay(Sfx::Reward);
        // Any type other than kGemBonus counts as the login bonus.
        type == kGemBonus ? GrantGemBonus() : GrantLoginDoubling();
        // Counted before the check on the next line, so this grant can already complete the
        // mission.
        Saved::AddToCount(Key::GiftMissonProgress(MissionId::TimedBonuses));
        Hub().homeControoler->CheckMissonComplate();
    }
    // The grant opened nothing, so it leaves the main window's lock to whoever holds it.
    if (AtHome() && !GlobalParam::loginAdButton) GlobalParam::windowOpenFlg[GlobalParam::kSubWindow] = false;
    // A set flag falls only after 0.1 seconds, so a second press within that time still finds it
    // set.
    Invoke("LoginAdFlgOff", kDoublePressGuard, [] { GlobalParam::loginAdButton = false; });
}

void ADController::GrantGemBonus() {
    Wallet::AddGems(kBonusGems);
    for (const auto& button : adMovieButton) {
        // Hidden at once; CheckAd has to find the bonus due before it shows them again.
        if (button) button->SetActive(false);
    }
    Hub().ararrtControoler->ShowArrart(Alert::GemBonusGranted);
    Prefs::SetString(Key::AdButtonTime, Clock::Format(Clock::LocalNow()));
}

void ADController::GrantLoginDoubling() {
    Wallet::AddGems(kLoginGems);
    Wallet::Add(Key::BunasGatyaTcikets, 1);
    Hub().ararrtControoler->ShowArrart(Alert::LoginBonusDoubled);
    Hub().homeControoler->loginWindow->ShowDoubled();
}
