#include "home/review/ScialWindow.h"

#include "home/WindowLocks.h"
#include "home/sound/SoundController.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "state/GlobalParam.h"
#include "state/Links.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"

namespace {

constexpr float kOffAfter = 0.2f;

}  // namespace

void ScialWindow::ShowReviewWindow() {
    SetActive(true);
    lockWasHeld_ = MainWindowLock();
    MainWindowLock() = true;
    label->SetText(GlobalParam::langage == LanguageIndex::Japanese
                       ? "ここまで遊んでくださり\nありがとうございます\n\nもしよろしければ\nこのゲームのレビューを\n書"
                         "いていただけませんか？"
                       : "Thank you for\nplaying so far!\n\nWould you care to\nwrite a review?");
    Saved::SetFlag(Key::ReviewWindowFlg);
}

void ScialWindow::ReviewWebJump() {
    Device::OpenUrl(Links::Get("storePage"));
}

void ScialWindow::CloseReviewButton() {
    SetActive(false);
    // A delayed call still fires on a hidden panel.
    Invoke("Off", kOffAfter, [this] { Off(); });
}

// The panel lets go only of a hold it took itself: a window it was opened from keeps its own, and releases it when
// it closes, which may already have happened by now.
void ScialWindow::Off() {
    if (!lockWasHeld_) MainWindowLock() = false;
    Hub().soundController->SoundPlay(Sfx::Close);
}
