/*
 * Fills in the gift counts and switches the doubling button: Show puts up 500 gems, one invitation
 * and the button, ShowDoubled puts 1000 and 2 and hides it. Nothing is paid here.
 */
#include "home/daily/LoginWindow.h"

#include "platform/ui/Text.h"
#include "theme/Motion.h"

namespace {

constexpr int kGems = 1;
constexpr int kInvitations = 2;

}  // namespace

void LoginWindow::Show() {
    SetActive(true);
    logionBunasText[kGems]->SetText("x500");
    logionBunasText[kInvitations]->SetText("x1");
    logionBunasText[kInvitations]->Object().SetActive(true);
    showAdMuviewButton->SetActive(true);
    theme::Sparkle(*gifts_);
}

void LoginWindow::ShowDoubled() {
    showAdMuviewButton->SetActive(false);
    logionBunasText[kGems]->SetText("x1000");
    logionBunasText[kInvitations]->SetText("x2");
    theme::Sparkle(*gifts_);
}
