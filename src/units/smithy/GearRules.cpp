/*
 * Answers what can be done with a gear and carries out equipping and strengthening. No state is
 * held here: each call reads the saved values and the game tables afresh, so an answer holds until
 * the next change. The checks are shared, so the badge count, the icons and Strengthen itself
 * agree on what is ready.
 */
#include "units/smithy/GearRules.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/ids/Upgrade.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"

using GameData::GiarData;

namespace Gears {
namespace {

// A gear whose recipe number has no table falls back to recipe 0.
const Table<int, RecipeCol>& RecipeOf(int gear) {
    const int recipe = GiarData[gear][GearCol::Recipe];
    return *GameData::GiaKyoukaSozaiDatas[GameData::GiaKyoukaSozaiDatas.Has(recipe) ? recipe : 0];
}

// A line without material counts as covered, so all_of in CheckUpGread passes over unused lines.
bool InStock(const Cost& cost) {
    return cost.material == kNone || Wallet::Stock(Key::HaveBuildItem(cost.material)) >= cost.amount;
}

}  // namespace

int TotalGiarLevel() {
    return Saved::Count(Key::TotalGiarLevel);
}

bool IsLocked(int gear) {
    return TotalGiarLevel() < GiarData[gear][GearCol::UnlockLevel];
}

bool IsAtMax(int gear) {
    return Saved::GiarLevel(gear) >= GiarData[gear][GearCol::MaxLevel];
}

int UnlockShownLevel(int gear) {
    return GiarData[gear][GearCol::UnlockLevel] + 1;
}

// The row is picked by the present level: a gear at level 0 reads row 0 for its step to level 1.
// Unused lines keep their place with kNone, so index m stays the recipe's own line.
std::array<Cost, kCostLines> NextCost(int gear) {
    const auto& row = RecipeOf(gear)[Saved::GiarLevel(gear)];
    std::array<Cost, kCostLines> costs{};
    for (int m = 0; m < kCostLines; ++m) {
        const int material = row.At(RecipeCol::Kind, m);
        if (material != kNone) costs[m] = {material, row.At(RecipeCol::Amount, m)};
    }
    return costs;
}

int IntervalAt(int gear, int level) {
    return GiarData[gear][GearCol::Interval] - level * GiarData[gear][GearCol::IntervalCut];
}

int CheckEquipe(int gear) {
    const int deck = Saved::GiarDeck();
    for (int slot = 0; slot < Saved::OpenGiarSlots(); ++slot) {
        if (Saved::EquippedGiar(slot, deck) == gear) return slot;
    }
    return kNone;
}

// An empty slot holds kNone, so looking for that value finds the first free one.
int CheckBlank() {
    return CheckEquipe(kNone);
}

int EquippedCount() {
    const int deck = Saved::GiarDeck();
    int count = 0;
    for (int slot = 0; slot < Saved::OpenGiarSlots(); ++slot) count += Saved::EquippedGiar(slot, deck) != kNone;
    return count;
}

bool CheckUpGread(int gear) {
    if (IsLocked(gear) || IsAtMax(gear)) return false;
    return std::ranges::all_of(NextCost(gear), InStock);
}

int ReadyCount() {
    if (!Saved::HasUpgrade(Upgrade::GearUnlock)) return 0;
    int ready = 0;
    for (int gear = 0; gear < GiarData.Rows(); ++gear) ready += CheckUpGread(gear);
    return ready;
}

EquipOutcome EquipeButton(int gear) {
    if (IsLocked(gear)) return EquipOutcome::Locked;
    const int deck = Saved::GiarDeck();
    // Looking for the gear before a blank slot lets a worn gear come off even when the deck is
    // full.
    if (const int slot = CheckEquipe(gear); slot != kNone) {
        Prefs::SetInt(Key::EquipeGiar(slot, deck), kNone);
        return EquipOutcome::Removed;
    }
    const int blank = CheckBlank();
    if (blank == kNone) return EquipOutcome::SlotsFull;
    Prefs::SetInt(Key::EquipeGiar(blank, deck), gear);
    return EquipOutcome::Equipped;
}

StrengthenOutcome Strengthen(int gear) {
    if (IsAtMax(gear)) return StrengthenOutcome::AtMax;
    if (IsLocked(gear) || !CheckUpGread(gear)) return StrengthenOutcome::ShortOfMaterials;
    // Every line was checked above before the first is paid. The level goes up afterwards, since
    // NextCost depends on it.
    for (const Cost& cost : NextCost(gear)) {
        if (cost.material != kNone) Wallet::Pay(Key::HaveBuildItem(cost.material), cost.amount);
    }
    Prefs::SetInt(Key::GiarLevel(gear), Saved::GiarLevel(gear) + 1);
    Saved::AddToCount(Key::TotalGiarLevel);
    const int total = TotalGiarLevel();
    // Equality picks out the step that reaches an unlock level: if gears open at 3 and 5, a total
    // of 3 reports a new gear and 4 a plain level up.
    const bool opened =
        std::ranges::any_of(GiarData, [total](const auto& row) { return row[GearCol::UnlockLevel] == total; });
    return opened ? StrengthenOutcome::NewGearUnlocked : StrengthenOutcome::LevelUp;
}

}  // namespace Gears
