/*
 * Changes the keeper's line, replaying the balloon's tween each time, and shows or hides her
 * answers.
 */
#include "home/shop/ShopKeeperPanel.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

void ShopKeeperPanel::Say(std::string_view line) {
    shopText->SetText(line);
    shopTextTW->Restart();
}

void ShopKeeperPanel::ShowAnswers(bool shown) {
    yesNoButtonObj->SetActive(shown);
}
