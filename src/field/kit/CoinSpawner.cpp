/*
 * Drops coins and prizes into the machine by copying random entries of its lists. A play rolls for
 * each prize class and falls back to a plain coin, at the spawner's own height; showers and gifts
 * skip the rolls and fall from a random point over the field.
 */
#include "field/kit/CoinSpawner.h"

#include "platform/core/Random.h"

namespace {

// One chance in each of these for a prize of that class.
constexpr int kCommonChance = 4, kRareChance = 29, kEpicChance = 44;
constexpr int kLuckyRoll = 4;
constexpr float kShowerHeight = 3;
constexpr float kShowerSpread = 1;

bool Lucky(int chances) {
    // The roll runs from 1 to chances, so kLuckyRoll wins once in that many. chances must be at
    // least kLuckyRoll, or nothing could win.
    return Random::Range(1, chances + 1) == kLuckyRoll;
}

}  // namespace

void CoinSpawner::OnCreate() {
    coinPlayField = FindPartnerObject(KitTag::kPlayField, "the coin spawner");
}

GameObject* CoinSpawner::SpawnFrom(const std::vector<KitObject>& list, Vec3 position) {
    if (list.empty()) return nullptr;
    const KitObject& chosen = list[Random::Range(0, static_cast<int>(list.size()))];
    return chosen.make ? &chosen.make(position, list.front().rotation) : nullptr;
}

void CoinSpawner::spawnCoin(Vec3 position) {
    const Vec3 own = Object().WorldPosition();
    Vec3 at{position.x, own.y, position.z};
    if (spawnRandomLocations) {
        // A z scale of 4 spreads the drops up to 2 either side of the spawner, and the caller's
        // position is then ignored.
        const float half = Object().scale.z / 2;
        at = {own.x, own.y, Random::Range(own.z - half, own.z + half)};
    }
    const bool common = Lucky(kCommonChance), rare = Lucky(kRareChance), epic = Lucky(kEpicChance);
    if (common) SpawnFrom(this->common, at);
    if (rare) SpawnFrom(this->rare, at);
    if (epic) SpawnFrom(this->epic, at);
    // With the present chances this happens in 3/4 x 28/29 x 43/44 of the plays, about 71 in 100.
    if (!common && !rare && !epic) SpawnFrom(coins, at);
}

Vec3 CoinSpawner::AboveField() const {
    // Without a play field the shower is centred on the origin. The height is kShowerHeight in the
    // world, not above the field.
    const Vec3 field = coinPlayField ? coinPlayField->WorldPosition() : Vec3(0);
    return {field.x + Random::Range(-kShowerSpread, kShowerSpread), kShowerHeight,
            field.z + Random::Range(-kShowerSpread, kShowerSpread)};
}

void CoinSpawner::coinAttackSpawner(int amount) {
    for (int i = 0; i < amount; ++i) SpawnFrom(coins, AboveField());
}

void CoinSpawner::giftCoinSpawner() {
    SpawnFrom(rare, AboveField());
}
