/*
 * Shows a unit's powers and sells the next one in slot order. OpenOrbEquipeWindow draws every slot
 * from the unit's table and the saved unlocks, and keeps the unit in unitID for the buy buttons. A
 * purchase stores the unlock and opens the window again, which moves the button on to the
 * following slot.
 */
#include "units/special/SpecialWindow.h"

#include "data/PlayerData.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/AbirtyText.h"
#include "theme/Button.h"
#include "theme/Surfaces.h"

namespace {

constexpr Color kLockedText{0.55f, 0.55f, 0.6f, 1};

}  // namespace

bool SpecialWindow::HasPower(int unit, int slot) {
    return PlayerData::UnitSpecialDatas[unit].At(SpecialCol::Kind, slot) != kNone;
}

void SpecialWindow::OpenOrbEquipeWindow(int unit) {
    unitID = unit;
    int lastHitPos = kNone;
    int hitCount = 0;
    SetActive(true);
    specialPowerNum->SetText(std::to_string(Wallet::Stock(Key::SpecialPowerPoint)));
    bool any = false;
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        const Slot& s = slots_[slot];
        // Hidden on every slot first, so that a button from an earlier drawing doesn't linger; one
        // at most is shown again below.
        s.button->SetActive(false);
        s.object->SetActive(HasPower(unit, slot));
        if (!HasPower(unit, slot)) continue;
        any = true;
        const auto& row = PlayerData::UnitSpecialDatas[unit];
        s.text->SetText(AbirtyText::BuildOrbText(row.At(SpecialCol::Kind, slot), row.At(SpecialCol::Value, slot)));
        const bool unlocked = Prefs::GetInt(Key::SpesialPower(slot, unit)) > 0;
        s.plate->style = unlocked ? theme::kGildedPlate : theme::kPlate;
        s.text->SetColor(unlocked ? theme::kCream : kLockedText);
        s.title->SetColor(unlocked ? theme::kPaleGold : kLockedText);
        if (unlocked) {
            lastHitPos = slot;
            ++hitCount;
        }
    }
    noPowerText_->Object().SetActive(!any);
    // A slot that holds no power offers nothing to buy.
    const int next = lastHitPos + 1;
    if (hitCount < std::ssize(slots_) && next < std::ssize(slots_) && HasPower(unit, next)) {
        slots_[next].button->SetActive(true);
    }
}

void SpecialWindow::GetSpecialButton(int num) {
    if (!HasPower(unitID, num)) return;
    // Payment comes before the unlock is stored, so a refusal changes nothing. Slots 0, 1 and 2
    // cost 10, 15 and 20 points.
    if (!Wallet::Pay(Key::SpecialPowerPoint, needSpesialPoint(num))) {
        return Hub().ararrtControoler->ShowArrart(Alert::NotEnoughSpecialPoints);
    }
    Prefs::SetInt(Key::SpesialPower(num, unitID), 1);
    Hub().soundController->SoundPlay(Sfx::HitSpark);
    OpenOrbEquipeWindow(unitID);
}
