#pragma once

#include <set>
#include <string>

// Who wears what. Items and orbs are worn alike, under Key::EpuipeMaterial and Key::EpuipeOrb.
namespace Wearers {

using KeyFamily = std::string (*)(int slot, int unit);

// The inventory slots that some owned unit wears.
std::set<int> WornSlots(KeyFamily key);

// Takes an inventory slot off whoever wears it.
void Release(KeyFamily key, int inventorySlot);

}  // namespace Wearers
