#pragma once

#include <cstdint>
#include <string_view>

// All that the player pays with. Nothing here goes below 0 or wraps. A payment is made in full, or refused and not
// made at all; a negative price is refused and a negative gift ignored.
namespace Wallet {

// Gold and gems are read from GlobalParam::haveGold and haveGem, which Load fills from the save.
void Load();
void AddGold(int64_t amount);
void AddGems(int64_t amount);
bool PayGold(int64_t price);
bool PayGems(int64_t price);

// What a run earns is stored only with its snapshot, so that a room played again is not paid twice. Load drops
// whatever was earned and not yet stored.
void EarnGold(int64_t amount);
void EarnGems(int64_t amount);
void Earn(std::string_view key, int64_t amount);
void Store();

// Tickets, stones, points and materials live only under their keys: Wallet::Pay(Key::OrbGatyaPoint, 100). Their
// stock is what the save holds, without what a run has earned since its last snapshot.
int Stock(std::string_view key);
void Add(std::string_view key, int64_t amount);
bool Pay(std::string_view key, int64_t price);

}  // namespace Wallet
