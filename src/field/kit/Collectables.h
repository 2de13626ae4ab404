#pragma once

#include <map>
#include <vector>

#include "field/kit/KitParts.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Forward.h"

// The collectables won in this visit, and the panel that lists them. Nothing of it is stored.
class CollectableManager : public Behaviour {
public:
    std::map<int, int> inventory;  // by kind
    GameObject* collectablesPanelUIParent = nullptr;
    GameObject* collectablePanel = nullptr;
    std::vector<KitObject> collectableObjects;
    KitEntry itemPrefab;

    void loadCollectablesUI();
    void exitCollectableUI();
    void addItem(int kind, int amount);
    // Only a kind that has been added; its count may go below 0.
    void removeItem(int kind, int amount);

    int Count(int kind) const;
};

// One entry of the panel. Its button takes presses only while there is something to sell, and selling is not open.
class CollectableItemInformation : public Behaviour {
public:
    int itemEffectType = 0;
    int itemAmount = 0;
    std::string itemName;
    Sprite itemSprite;
    ui::Text* itemAmountLabel = nullptr;
    ui::Image* itemUIImage = nullptr;
    ui::Button* sellButtonUI = nullptr;

    void OnStart() override;
    void OnUpdate() override;
    void sellButton() {}
};
