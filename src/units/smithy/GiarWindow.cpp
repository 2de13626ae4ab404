/*
 * Fills the gear list and the strengthening window from saved state and handles their buttons. The
 * rules live in Gears; the code here turns their outcomes into toasts, sounds and a redraw. After
 * a change the whole list is drawn again through GiarWindow::OpenWindow, so nothing shown has to
 * be patched piece by piece. GiaKyoukaWindow remembers its gear in tmpID between opening and the
 * press of its button.
 */
#include "units/smithy/GiarWindow.h"

#include "data/GameData.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/smithy/GearRules.h"

using LocaraizeText::Ui;

namespace {

void Play(int effect) {
    Hub().soundController->SoundPlay(effect);
}

// Levels are stored from 0 and shown from 1, so a stored 4 reads "Lv.5".
std::string ShownLevel(int level) {
    return "Lv." + std::to_string(level + 1);
}

}  // namespace

// Serves as the refresh too: DeckChange and GiarIcon::EquipeButton call it while the window is
// already open.
void GiarWindow::OpenWindow() {
    SetActive(true);
    totalLEvelText->SetText(std::to_string(Gears::TotalGiarLevel() + 1));
    equipeNum->SetText(fmt::format("{}/{}", Gears::EquippedCount(), Saved::OpenGiarSlots()));
    for (GiarIcon* icon : GiarIcons) icon->ShowGiarIcon();
    ShowDeckButton();
}

void GiarWindow::ShowDeckButton() {
    for (int i = 0; i < std::ssize(deckButton); ++i) deckButton[i]->SetChosen(i == Saved::GiarDeck());
}

void GiarWindow::DeckChange(int deckNum) {
    // Stored before OpenWindow, which reads the deck in use back from the saved state.
    Prefs::SetInt(Key::GiarDeckID, deckNum);
    Play(Sfx::Button);
    OpenWindow();
}

void GiarIcon::ShowGiarIcon() {
    levelText->SetText(ShownLevel(Saved::GiarLevel(id)));
    pos = Gears::CheckEquipe(id);
    checkMark->SetActive(pos != kNone);
    const bool locked = Gears::IsLocked(id);
    equipButton_->SetLabel(Ui(pos == kNone ? UiText::Equip : UiText::RemoveItem));
    // Green marks a gear that is unlocked and not worn; a worn or locked one gets slate, though
    // its button still answers.
    equipButton_->SetTone(pos == kNone && !locked ? theme::Tone::Green : theme::Tone::Slate);
    kyoukaButton_->SetTone(locked ? theme::Tone::Slate : theme::Tone::Gold);
    upGreadMArk->SetActive(Gears::CheckUpGread(id));
    unlockMark->SetActive(locked);
    levelText->SetActive(!locked);
    // Shares its place on the card with levelText, so it is emptied once the gear is open.
    unlockText->SetText(locked ? Ui(UiText::NeedsBlacksmithLevel, Gears::UnlockShownLevel(id)) : "");
}

// A refused press returns after its toast, as nothing changed. Putting on or taking off falls
// through to a redraw of the whole window, because the worn count in the header changes as well.
void GiarIcon::EquipeButton() {
    ArarrtControoler& toast = *Hub().ararrtControoler;
    // The Gears:: prefix matters: without it the name would mean this method.
    switch (Gears::EquipeButton(id)) {
        case Gears::EquipOutcome::Locked: return toast.ShowArrart(Alert::GearNeedsLevel, Gears::UnlockShownLevel(id));
        case Gears::EquipOutcome::SlotsFull:
            Play(Sfx::Equip);
            return toast.ShowArrart(Alert::GearSlotsFull, Saved::OpenGiarSlots());
        case Gears::EquipOutcome::Equipped: Play(Sfx::Equip); break;
        case Gears::EquipOutcome::Removed: Play(Sfx::Close); break;
    }
    Object().GetInParents<GiarWindow>()->OpenWindow();
}

// A locked gear gets a toast, but one at its highest level still opens the window, which then
// shows dashes for the next level.
void GiarIcon::KyoukaButton() {
    if (Gears::IsLocked(id)) {
        return Hub().ararrtControoler->ShowArrart(Alert::GearNeedsLevel, Gears::UnlockShownLevel(id));
    }
    Play(Sfx::Button);
    Object().GetInParents<GiarWindow>()->giaKyoukaWindow->OpenWindow(id);
}

void GiaKyoukaWindow::OpenWindow(int id) {
    tmpID = id;
    SetActive(true);
    const int level = Saved::GiarLevel(id);
    const bool atMax = Gears::IsAtMax(id);
    itemName->SetText(LocaraizeText::GiaName(id));
    iconSprite->sprite = fmt::format("Gear/Gear_{}", id);

    paramText[0]->SetText(AbirtyText::BuildGiarText(id, level));
    paramText[1]->SetText(atMax ? "-" : AbirtyText::BuildGiarText(id, level + 1));
    paramText[2]->SetText(std::to_string(Gears::IntervalAt(id, level)));
    paramText[3]->SetText(atMax ? "-" : std::to_string(Gears::IntervalAt(id, level + 1)));
    paramText[4]->SetText(ShownLevel(level));
    paramText[5]->SetText(atMax ? "Lv.-" : ShownLevel(level + 1));

    // Starts false at the highest level and turns false at the first line the stock doesn't cover.
    // Unused lines are skipped before they can affect it.
    bool ready = !atMax;
    const auto costs = Gears::NextCost(id);
    for (int m = 0; m < kLines; ++m) {
        const MaterialLine& line = sozaiItemObj[m];
        line.row->SetActive(costs[m].material != kNone);
        if (costs[m].material == kNone) continue;
        const int stock = Wallet::Stock(Key::HaveBuildItem(costs[m].material));
        line.picture->sprite = theme::sozaiSprite(costs[m].material);
        line.name->SetText(LocaraizeText::SozaiName(costs[m].material));
        const bool covered = stock >= costs[m].amount;
        // With 12 in stock and 5 needed this reads "5/12", and at the highest level "-/12".
        const std::string need = atMax ? "-" : GlobalParam::GetNum(costs[m].amount);
        line.count->SetText(need + "/" + GlobalParam::GetNum(stock));
        line.count->SetColor(atMax ? theme::kMist : covered ? theme::kCream : theme::kBad);
        ready = ready && covered;
    }
    // The tone is just a hint; a slate button can be pressed, and Strengthen checks everything
    // again.
    doButton->SetTone(ready ? theme::Tone::Gold : theme::Tone::Slate);
}

// Failures return with the window still open. Success closes it first and then calls
// onStrengthened, so the gear list can come back with the new level.
void GiaKyoukaWindow::DoButton() {
    ArarrtControoler& toast = *Hub().ararrtControoler;
    switch (Gears::Strengthen(tmpID)) {
        case Gears::StrengthenOutcome::AtMax: return toast.ShowArrart(Alert::CannotEnhanceFurther);
        case Gears::StrengthenOutcome::ShortOfMaterials: return toast.ShowArrart(Alert::NotEnoughMaterials, kNone);
        case Gears::StrengthenOutcome::LevelUp: toast.ShowArrart(Alert::GearLevelUp); break;
        case Gears::StrengthenOutcome::NewGearUnlocked: toast.ShowArrart(Alert::NewGearUnlocked); break;
    }
    // The toast sounds the step: a level up, or the fanfare of a new gear.
    SetActive(false);
    if (onStrengthened) onStrengthened();
}
