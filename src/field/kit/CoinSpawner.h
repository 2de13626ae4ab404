#pragma once

#include <vector>

#include "field/kit/KitParts.h"

// Where the machine's coins come from: the prize drop of each play, showers over the field, and gift coins.
class CoinSpawner : public Behaviour {
public:
    Handle<GameObject> coinPlayField;
    bool spawnRandomLocations = false;
    std::vector<KitObject> coins, common, rare, epic;

    void OnCreate() override;

    // Up to three prizes, a common, a rare and an epic one, each on its own chance; a plain coin when none came.
    void spawnCoin(Vec3 position);
    // Coins that rain onto the field from above.
    void coinAttackSpawner(int amount);
    void giftCoinSpawner();

private:
    GameObject* SpawnFrom(const std::vector<KitObject>& list, Vec3 position);
    Vec3 AboveField() const;
};
