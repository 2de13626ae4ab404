#pragma once

#include <vector>

#include "field/kit/KitParts.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Forward.h"

class CoinManager;
class PowerupManager;

// The machine's shop: an entry for each coin on sale, bought with the machine's own coins. What is bought waits in
// stock, as a power-up button.
class CoinShopManager : public Behaviour {
public:
    GameObject* coinShopPanel = nullptr;
    GameObject* coinShopItemPanel = nullptr;
    Handle<CoinManager> coinManager;
    std::vector<KitObject> coinShopItems;
    KitEntry coinShopItemPrefab;
    ui::Text* playerCashLabel = nullptr;
    Handle<PowerupManager> powerupManager;

    void OnUpdate() override;
    // Adds the entries that are missing, then opens.
    void showWindow();
    void closeWindow();
};

// One coin on sale.
class CoinShopItemInformation : public Behaviour {
public:
    std::string itemName;
    int itemCost = 1;
    Sprite itemImage;
    int effect = 0;
    ui::Text* itemCostLabel = nullptr;
    ui::Image* itemImageUI = nullptr;
    ui::Button* sellButton = nullptr;
    Handle<CoinManager> coinManager;

    void OnCreate() override;
    void OnStart() override;
    // One power-up, when the machine's coins pay for it; else nothing.
    void sellButtonClick();
};
