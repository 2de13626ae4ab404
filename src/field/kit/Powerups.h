#pragma once

#include "field/kit/KitParts.h"

class CoinShopManager;
class EffectsManager;

// The power-ups in stock, a button for each kind that has any; a press spends one and sets off its effect.
class PowerupManager : public Behaviour {
public:
    GameObject* powerupPanel = nullptr;
    KitEntry powerupButtonPrefab;
    Handle<CoinShopManager> coinShopManager;
    Handle<EffectsManager> effectManager;

    void OnUpdate() override { buttonMaker(); }
    // A button for every kind on sale that has stock and has none yet.
    void buttonMaker();
    void refreshButtonAmounts();
    void useOnClickButton(GameObject& button);
};

// What a power-up button stands for.
class PowerupItemPrefabInformation : public Component {
public:
    int effect = 0;
    int amount = 0;
};
