/*
 * Keeps a count for each kind of collectable and shows the counts in a panel. addItem and
 * removeItem change only the inventory; loadCollectablesUI copies the counts into the entries,
 * adding those that are missing, and opens the panel. Each entry then writes its own copy to its
 * label on every update, so a count that changes while the panel is open shows at the next load.
 */
#include "field/kit/Collectables.h"

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Arithmetic.h"

void CollectableManager::loadCollectablesUI() {
    if (collectablePanel) {
        for (const KitObject& collectable : collectableObjects) {
            // Entries are matched by name, so each load refreshes the ones already there instead
            // of adding them again.
            bool listed = false;
            for (GameObject* child : collectablePanel->Children()) {
                if (child->name != collectable.name) continue;
                listed = true;
                if (auto* entry = child->Get<CollectableItemInformation>())
                    entry->itemAmount = Count(entry->itemEffectType);
            }
            // Without a prefab no entries are added, but the existing ones have been refreshed by
            // now.
            if (listed || !itemPrefab) continue;
            GameObject& entry = itemPrefab(*collectablePanel);
            if (auto* information = entry.Get<CollectableItemInformation>()) {
                information->itemName = collectable.name;
                information->itemAmount = Count(collectable.typeOfCoin);
                information->itemEffectType = collectable.typeOfCoin;
            }
            entry.name = collectable.name;
        }
    }
    if (collectablesPanelUIParent) collectablesPanelUIParent->SetActive(true);
}

void CollectableManager::exitCollectableUI() {
    if (collectablesPanelUIParent) collectablesPanelUIParent->SetActive(false);
}

void CollectableManager::addItem(int kind, int amount) {
    // The index operator starts a new kind at 0.
    int& count = inventory[kind];
    count = ToInt(SatAdd(count, amount));
}

void CollectableManager::removeItem(int kind, int amount) {
    // Uses find, so that removing a kind never added does not create an entry for it.
    const auto found = inventory.find(kind);
    if (found != inventory.end()) found->second = ToInt(SatSub(found->second, amount));
}

int CollectableManager::Count(int kind) const {
    const auto found = inventory.find(kind);
    return found == inventory.end() ? 0 : found->second;
}

void CollectableItemInformation::OnStart() {
    if (itemUIImage) itemUIImage->sprite = itemSprite;
}

void CollectableItemInformation::OnUpdate() {
    if (itemAmountLabel) itemAmountLabel->SetText(std::to_string(itemAmount));
    // A count below 0, which removeItem can leave, disables the button just as 0 does.
    if (sellButtonUI) sellButtonUI->interactable = itemAmount > 0;
}
