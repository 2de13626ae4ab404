#pragma once

#include <cstdint>

// Dismantling all at once. Only the kind that the player was asked about goes, and nothing that is worn, protected
// or of the highest rarity.
namespace BulkDismantle {

// Items of a dismantle list's tab: 0 every item, 1 weapons, 2 armour. Pays the two build materials.
struct Materials {
    int64_t common = 0;  // HaveBuildItem_4
    int64_t rare = 0;    // HaveBuildItem_5
};
Materials Items(int tab);

// Accessories up to the second highest rarity. Pays magic stones.
int64_t Orbs();

}  // namespace BulkDismantle
