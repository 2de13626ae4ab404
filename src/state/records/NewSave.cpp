/*
 * Fills a new save: it adds the starter units, writes the normal and arena decks, and sets the
 * premium units, the volumes and the flags. The GameDataInstance flag is set after all the other
 * keys.
 */
#include "state/records/NewSave.h"

#include <array>

#include "data/GameData.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"

namespace GetState {
namespace {

// The two empty places are written as kNone, and must be skipped when units are added.
constexpr std::array<int, GlobalParam::kPartySize> kStarterDeck = {4, 28, 14, kNone, kNone};
// One for each arena deck, all taken from the starter units, so the new save owns them.
constexpr std::array<int, kArenaRounds> kArenaLeaders = {28, 14, 4};
constexpr std::array kPremiumUnits = {1, 32, 18};
constexpr float kFullVolume = 100;

void WriteDecks() {
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        for (int deck = 0; deck < Saved::kDecks; ++deck) {
            Prefs::SetInt(Key::NowPartyUnitID(slot, deck), kStarterDeck[slot]);
        }
        for (int deck = 0; deck < kArenaRounds; ++deck) {
            // Each arena deck starts with its leader alone: deck 0 has unit 28, deck 1 unit 14,
            // deck 2 unit 4. No unit is in two arena decks.
            Prefs::SetInt(Key::NowTogijyouPartyUnitID(slot, deck), slot == 0 ? kArenaLeaders[deck] : kNone);
        }
    }
}

}  // namespace

void GameDataInstance() {
    for (const int unit : kStarterDeck) {
        if (unit != kNone) Saved::AddUnit(unit);
    }
    WriteDecks();
    for (int position = 0; position < std::ssize(kPremiumUnits); ++position) {
        Prefs::SetInt(Key::PremiamUnit(position), kPremiumUnits[position]);
    }
    Prefs::SetInt(Key::AutoItemSellRearty, kNone);
    Prefs::SetFloat(Key::BGMVol, kFullVolume);
    Prefs::SetFloat(Key::SEVol, kFullVolume);
    Saved::SetFlag(Key::LoadGameDataFlg, false);
    Saved::SetFlag(Key::DemoFlg);
    Saved::SetFlag(Key::GameDataInstance);
}

}  // namespace GetState
