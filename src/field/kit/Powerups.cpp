/*
 * Keeps a panel of power-up buttons in step with the stock held in Prefs. Each frame buttonMaker
 * adds a button for any item that has stock and no button yet; a press goes to useOnClickButton,
 * which spends one, stores the rest and runs the effect. Each button carries its own copy of the
 * amount, so stock changed elsewhere shows on an existing button only after refreshButtonAmounts.
 */
#include "field/kit/Powerups.h"

#include "field/kit/CoinShop.h"
#include "field/kit/EffectsManager.h"
#include "field/kit/KitEffect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"

namespace {

void ShowAmount(GameObject& button, int amount) {
    for (GameObject* child : button.Children()) {
        if (auto* text = child->Get<ui::Text>()) return text->SetText(std::to_string(amount));
    }
}

}  // namespace

void PowerupManager::buttonMaker() {
    if (!powerupPanel || !powerupButtonPrefab || !coinShopManager) return;
    for (const KitObject& item : coinShopManager->coinShopItems) {
        if (Tools::doesExistInList(item.name, *powerupPanel)) continue;
        const int amount = Prefs::GetInt(KitEffect::StockKey(item.typeOfCoin));
        if (amount <= 0) continue;
        GameObject& button = powerupButtonPrefab(*powerupPanel);
        ShowAmount(button, amount);
        auto* information = button.Get<PowerupItemPrefabInformation>();
        if (!information) information = &button.Add<PowerupItemPrefabInformation>();
        information->effect = item.typeOfCoin;
        information->amount = amount;
        if (auto* control = button.Get<ui::Button>()) {
            // The handle can be tested at the time of the click, which a plain reference to the
            // button could not.
            control->onClick = [this, target = Handle<GameObject>(button)] {
                if (target) useOnClickButton(*target);
            };
        }
        // The check at the top of the loop looks for this name; without it the item would get
        // another button every frame.
        button.name = item.name;
        button.SetActive(true);
    }
}

void PowerupManager::refreshButtonAmounts() {
    if (!powerupPanel) return;
    for (GameObject* button : powerupPanel->Children()) {
        auto* information = button->Get<PowerupItemPrefabInformation>();
        if (!information) continue;
        information->amount = Prefs::GetInt(KitEffect::StockKey(information->effect));
        ShowAmount(*button, information->amount);
    }
}

void PowerupManager::useOnClickButton(GameObject& button) {
    auto* information = button.Get<PowerupItemPrefabInformation>();
    if (!information || information->amount <= 0) return;
    const int left = information->amount - 1;
    Prefs::SetInt(KitEffect::StockKey(information->effect), left);
    information->amount = left;
    ShowAmount(button, left);
    if (effectManager) effectManager->runEffect(information->effect, 0);
    // Prefs already holds 0 by now, so buttonMaker does not bring the button back on the next
    // frame.
    if (left == 0) button.Destroy();
}
