/*
 * Shows the deck in use and switches between decks. OpenWindow redraws the whole window from the
 * saved deck and the totals in GlobalParam, and DeckChange ends in it, so there is one path for
 * drawing.
 */
#include "units/party/PartyWindow.h"

#include "home/HomeControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Button.h"
#include "theme/Tile.h"

void PartyWindow::OpenWindow() {
    SetActive(true);
    costText->SetText(fmt::format("{}/{}", GlobalParam::totalCost, GlobalParam::maxCost));
    powerText_->SetText(GlobalParam::GetNum(GlobalParam::battlePower));
    ShowPlates();
    ShowDeckButton();
}

void PartyWindow::ShowPlates() {
    for (int slot = 0; slot < std::ssize(partyPlateObj); ++slot) {
        const Plate& plate = partyPlateObj[slot];
        const int unit = Saved::DeckUnit(slot, Saved::CurrentDeck());
        plate.name->SetText(unit == kNone ? "" : LocaraizeText::UnitName(unit));
        // The number sits in a panel of its own, so the parent is hidden to take the panel away
        // with the text.
        plate.level->Object().Parent()->SetActive(unit != kNone);
        if (unit == kNone) {
            plate.tile->ShowEmpty(true);
            continue;
        }
        plate.tile->ShowUnit(unit);
        // Levels are stored from 0 and shown from 1: a stored 9 reads "Lv.10".
        plate.level->SetText(fmt::format("Lv.{}", GetState::GetUnitLevel(unit) + 1));
    }
}

void PartyWindow::ShowDeckButton() {
    const int current = Saved::CurrentDeck();
    for (int deck = 0; deck < std::ssize(deckButton); ++deck) deckButton[deck]->SetChosen(deck == current);
}

void PartyWindow::DeckChange(int deckNum) {
    Hub().soundController->SoundPlay(Sfx::Button);
    // The deck number is saved first, then the stats are worked out, and only then do the purse,
    // the town and this window redraw; an earlier redraw would show the old deck.
    Prefs::SetInt(Key::NowDeackNum, deckNum);
    GetState::GetPlayerStatsu();
    Hub().goldCounter->ShowBattlePowe();
    Hub().homeControoler->ShowUnit();
    OpenWindow();
}
