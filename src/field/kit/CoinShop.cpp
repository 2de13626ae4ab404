/*
 * Fills and opens the shop panel and sells its entries. Each sale takes coins from CoinManager's
 * playerCash and adds one to a saved count, whose key comes from the entry's effect. The power-up
 * buttons catch up with that stock when the window closes.
 */
#include "field/kit/CoinShop.h"

#include "field/kit/KitEffect.h"
#include "field/kit/Powerups.h"
#include "field/objects/CoinManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Saved.h"

void CoinShopManager::OnUpdate() {
    if (playerCashLabel && coinManager) playerCashLabel->SetText(std::to_string(coinManager->playerCash));
}

void CoinShopManager::showWindow() {
    if (coinShopItemPanel && coinShopItemPrefab) {
        for (const KitObject& item : coinShopItems) {
            // Entries outlast closing and are known by name, so opening again adds no second copy;
            // two items of one name share the first one's entry.
            if (Tools::doesExistInList(item.name, *coinShopItemPanel)) continue;
            GameObject& entry = coinShopItemPrefab(*coinShopItemPanel);
            if (auto* information = entry.Get<CoinShopItemInformation>()) {
                information->itemName = item.name;
                information->effect = item.typeOfCoin;
            }
            // This is the name that doesExistInList looks for at the next opening.
            entry.name = item.name;
        }
    }
    if (coinShopPanel) coinShopPanel->SetActive(true);
}

void CoinShopManager::closeWindow() {
    if (powerupManager) powerupManager->refreshButtonAmounts();
    if (coinShopPanel) coinShopPanel->SetActive(false);
}

void CoinShopItemInformation::OnCreate() {
    coinManager = FindPartner<CoinManager>(KitTag::kCoinManager, "a shop entry");
}

void CoinShopItemInformation::OnStart() {
    if (itemCostLabel) itemCostLabel->SetText(std::to_string(itemCost));
    if (itemImageUI) itemImageUI->sprite = itemImage;
}

void CoinShopItemInformation::sellButtonClick() {
    // Cash equal to the cost is enough: with 1 coin and a cost of 1 the sale goes through and
    // leaves 0.
    if (!coinManager || coinManager->playerCash < itemCost) return;
    const std::string key = KitEffect::StockKey(effect);
    // Checked before paying, so an effect without a stock key costs nothing.
    if (key.empty()) return;
    coinManager->playerCash -= itemCost;
    Saved::AddToCount(key);
}
