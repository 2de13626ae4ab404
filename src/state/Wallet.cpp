/*
 * Keeps gold and gems as totals in GlobalParam and writes them to the save as totals, while
 * amounts under other keys are added to what the save holds. The Earn functions change memory
 * only, and Store writes the totals and the waiting amounts together. Load starts over from the
 * save.
 */
#include "state/Wallet.h"

#include <map>
#include <string>

#include "platform/store/Prefs.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"

namespace Wallet {
namespace {

// Earned in this run under a key and not yet stored.
std::map<std::string, int64_t, std::less<>> earned;

bool CanPay(int64_t price, int64_t held) {
    // Without the first test a price of -5 would pass, and subtracting it would raise the balance
    // by 5.
    return price >= 0 && price <= held;
}

void StoreGold() {
    Saved::SetBigCount(Key::HaveGold, GlobalParam::haveGold);
}

void StoreGems() {
    Prefs::SetInt(Key::Gem, GlobalParam::haveGem);
}

}  // namespace

void Load() {
    GlobalParam::haveGold = Saved::BigCount(Key::HaveGold);
    GlobalParam::haveGem = Saved::Count(Key::Gem);
    earned.clear();
}

void AddGold(int64_t amount) {
    EarnGold(amount);
    StoreGold();
}

void AddGems(int64_t amount) {
    EarnGems(amount);
    StoreGems();
}

bool PayGold(int64_t price) {
    if (!CanPay(price, GlobalParam::haveGold)) return false;
    GlobalParam::haveGold -= price;
    StoreGold();
    return true;
}

bool PayGems(int64_t price) {
    if (!CanPay(price, GlobalParam::haveGem)) return false;
    // CanPay has bounded the price by haveGem, so narrowing it loses nothing.
    GlobalParam::haveGem -= ToInt(price);
    StoreGems();
    return true;
}

void EarnGold(int64_t amount) {
    if (amount > 0) GlobalParam::haveGold = SatAdd(GlobalParam::haveGold, amount);
}

void EarnGems(int64_t amount) {
    if (amount > 0) GlobalParam::haveGem = ToInt(SatAdd(GlobalParam::haveGem, amount));
}

void Earn(std::string_view key, int64_t amount) {
    if (amount <= 0) return;
    // The 0 goes in only for a new key, so earning 3 and then 4 under one key leaves 7 waiting.
    auto [entry, _] = earned.try_emplace(std::string(key), 0);
    entry->second = SatAdd(entry->second, amount);
}

void Store() {
    StoreGold();
    StoreGems();
    for (const auto& [key, amount] : earned) Saved::AddToCount(key, amount);
    // These amounts are increments, so a second Store would add them again if they stayed.
    earned.clear();
}

int Stock(std::string_view key) {
    return Saved::Count(key);
}

void Add(std::string_view key, int64_t amount) {
    if (amount > 0) Saved::AddToCount(key, amount);
}

bool Pay(std::string_view key, int64_t price) {
    if (!CanPay(price, Stock(key))) return false;
    Saved::AddToCount(key, -price);
    return true;
}

}  // namespace Wallet
