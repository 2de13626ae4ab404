/*
 * Opens the post composer with a prepared text, by one of two routes. A button starts a routine,
 * and the first routine to run sets buttonFlg, which nothing here clears, so one object shares
 * once in its life. The home route then pays the gems, announces them and hides its own object.
 * The battle route captures the screen before the composer can cover it, and hides shearButton.
 */
#include "home/share/ShearButtonScript.h"

#include <fmt/format.h>

#include "data/ids/MissionId.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/missions/MissionRules.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/store/Prefs.h"
#include "platform/web/Web.h"
#include "state/GlobalParam.h"
#include "state/Links.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"

namespace {

constexpr int kShareGems = 200;
constexpr float kRewardAfter = 1;
constexpr float kCaptureAfter = 0.1f;

}  // namespace

std::string ShearButtonScript::ShareText() {
    if (GlobalParam::langage != LanguageIndex::Japanese)
        return "I'm playing Quorvane!\n #Quorvane \n" + Links::Get("gamePageEnglish");
    return fmt::format("Threnmoor やってます\n今までに仲間にした人数 {}人\nクリアした階数\u3000{}階 #Threnmoor \n{}",
                       Saved::Count(Key::GiftMissonProgress(MissionId::Recruits)),
                       MissionRules::Progress(MissionId::Floors), Links::Get("gamePageJapanese"));
}

// The text must be escaped: it holds line breaks, and a bare # would start the link's fragment and
// cut the text off there.
std::string ShearButtonScript::ComposerLink(const std::string& text) {
    return Links::Get("postComposer") + Web::EscapeUrl(text);
}

void ShearButtonScript::ShearButton() {
    StartRoutine("Share", Share());
}

void ShearButtonScript::ImageShearButton() {
    StartRoutine("ImageShare", ImageShare());
}

Routine ShearButtonScript::Share() {
    // Sets the flag and tests its old value in one step, so a second press ends here before it can
    // pay again.
    if (std::exchange(buttonFlg, true)) co_return;
    co_await EndOfFrame();
    Device::OpenUrl(ComposerLink(ShareText()));
    co_await WaitSeconds(kRewardAfter);
    Wallet::AddGems(kShareGems);
    Hub().ararrtControoler->ShowArrart(Alert::ShareRewarded);
    SetActive(false);
}

Routine ShearButtonScript::ImageShare() {
    if (std::exchange(buttonFlg, true)) co_return;
    co_await WaitSeconds(kCaptureAfter);
    Screen::Capture(Prefs::Folder() + "/image.png");
    co_await EndOfFrame();
    Device::OpenUrl(ComposerLink(postTextJp));
    co_await WaitSeconds(kRewardAfter);
    if (shearButton) shearButton->SetActive(false);
}
