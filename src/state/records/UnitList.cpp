/*
 * Builds haveUnitDataList, either from the units owned or from those the recruit pools offer now.
 * Both ways end in ListIfOfElement, which filters by element and adds the row. For owned units,
 * the counts by rarity are renewed in the same pass, and each row records the unit's place in the
 * deck.
 */
#include "state/records/UnitList.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/Element.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"

namespace GetState {
namespace {

using PlayerData::UnitDatas;

void ListIfOfElement(int unit, int element, int place) {
    if (element != Element::Any && UnitDatas[unit][UnitCol::Element] != element) return;
    haveUnitDataList.push_back({unit, place, UnitDatas[unit][UnitCol::Rarity], Saved::UnitLevel(unit)});
}

int PlaceInDeck(int unit) {
    // Tested first, so in the arena a unit used by another deck is marked as such before the
    // current deck is searched.
    if (GlobalParam::togijyouFlg && CheckOtherParty(unit)) return UnitDataList::kInOtherArenaDeck;
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        if (Saved::PartyUnit(slot) == unit) return slot;
    }
    return UnitDataList::kFree;
}

void ListOwnedUnits(int element) {
    GlobalParam::haveUnitReartyCount.fill(0);
    GlobalParam::haveUnitReartyMaxCount.fill(0);
    for (int unit = 0; unit < UnitDatas.Rows(); ++unit) {
        const int rarity = UnitDatas[unit][UnitCol::Rarity];
        // Counted before the tests for ownership and element, so these are totals over all units.
        // The count of owned units also ignores the element.
        ++GlobalParam::haveUnitReartyMaxCount[rarity];
        if (!Saved::OwnsUnit(unit)) continue;
        ++GlobalParam::haveUnitReartyCount[rarity];
        ListIfOfElement(unit, element, PlaceInDeck(unit));
    }
}

bool IsOffered(const Row<int, RecruitCol>& recruit) {
    const int need = recruit[RecruitCol::TavernLevel];
    // Without a tavern level, the recruit depends on the plate count instead: a NewcomerWeight of
    // 3 is offered from a count of 3 on.
    if (need == kNone) return recruit[RecruitCol::NewcomerWeight] <= Saved::Count(Key::MaxTabsakuPlateNum);
    // Recruits marked kRecruitOnlyIfOwned appear only once the player has the unit; the others
    // need the tavern to have reached their level.
    return need == kRecruitOnlyIfOwned ? Saved::OwnsUnit(recruit[RecruitCol::Unit]) : need <= Saved::TavernLevel();
}

void ListRecruits(int element) {
    for (const auto* pool : PlayerData::UnitGatyaPools) {
        for (const auto& recruit : *pool) {
            // Recruits have no place in a deck, so they are listed as free even if the unit is in
            // one.
            if (IsOffered(recruit)) ListIfOfElement(recruit[RecruitCol::Unit], element, UnitDataList::kFree);
        }
    }
}

}  // namespace

// The category is an element here, with Element::Any for no filter. The counts by rarity are left
// unchanged when recruits are listed.
void GetUnitDataList(int category, int type) {
    haveUnitDataList.clear();
    if (type == kRecruitPickUpList) {
        ListRecruits(category);
    } else {
        ListOwnedUnits(category);
    }
}

bool CheckOtherParty(int unitID) {
    for (int deck = 0; deck < kArenaRounds; ++deck) {
        // The deck being edited is left out; otherwise its own units would count as taken.
        if (deck == GlobalParam::togijyouDeckNum) continue;
        for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
            if (Saved::ArenaDeckUnit(slot, deck) == unitID) return true;
        }
    }
    return false;
}

}  // namespace GetState
