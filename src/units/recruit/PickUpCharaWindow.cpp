/*
 * Shows a random pair of featured units with the player's count for each rarity, and one unit of
 * the pair in detail. OpenWindow must run first, since it picks the pair that the detail view
 * reads. The list and the detail take turns: each switch turns one on and the other off.
 */
#include "units/recruit/PickUpCharaWindow.h"

#include <fmt/format.h>

#include "data/Table.h"
#include "home/sound/SoundController.h"
#include "platform/core/Random.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/recruit/UnitProfile.h"

namespace {

// Pairs of the tavern's rarest units, one pair shown at a time.
constexpr std::array<std::array<int, 2>, 5> kPickUpData = {{{42, 43}, {44, 41}, {40, 24}, {9, 21}, {12, 37}}};

}  // namespace

void PickUpCharaWindow::OpenWindow() {
    SetActive(true);
    pickUpUnitWindow->SetActive(true);
    pickUpUnitDetealWindow->SetActive(false);

    // An owned listing counts the units of each rarity.
    GetState::GetUnitDataList(kNone, 0);
    // The counts are read from GlobalParam, so the listing above has to come first or they would
    // be out of date.
    std::string counts;
    for (int rarity = 0; rarity < UnitProfile::kRarities; ++rarity) {
        counts += fmt::format("{}  {}/{}    ", UnitProfile::RarityName(rarity),
                              GlobalParam::haveUnitReartyCount[rarity], GlobalParam::haveUnitReartyMaxCount[rarity]);
    }
    GetUnitCountText->SetText(counts);

    // One roll picks a whole row, so units of different pairs never mix: a roll of 2 features
    // units 40 and 24.
    pickUpCharaUnitID = kPickUpData[Random::Range(0, kPickUpData.size())];
    for (int i = 0; i < kFeatured; ++i) {
        const int unit = pickUpCharaUnitID[i];
        pickUpCharaSprite[i]->sprite = Hub().GetSprite(unit, SpriteType::Unit);
        name[i]->SetText(LocaraizeText::UnitName(unit));
    }
}

void PickUpCharaWindow::ShowPickUpUnitButton(int num) {
    Hub().soundController->SoundPlay(Sfx::Button);
    pickUpUnitWindow->SetActive(false);
    pickUpUnitDetealWindow->SetActive(true);
    ShowGetUnit(num);
}

void PickUpCharaWindow::ClosePickUpUnitDetealWindow() {
    Hub().soundController->SoundPlay(Sfx::Close);
    pickUpUnitWindow->SetActive(true);
    pickUpUnitDetealWindow->SetActive(false);
}

void PickUpCharaWindow::ShowGetUnit(int buttonNum) {
    // buttonNum is the card's index, 0 or 1, and not a unit number.
    const int unit = pickUpCharaUnitID[buttonNum];
    unitDetealUnitSprite->sprite = Hub().GetSprite(unit, SpriteType::Unit);
    profile_->Show(unit);
}
