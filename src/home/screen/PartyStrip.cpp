/*
 * Builds one tile per party slot and redraws the row when the party differs from the copy in
 * shown_.
 */
#include "home/screen/PartyStrip.h"

#include "data/Table.h"
#include "theme/Theme.h"

PartyStrip& PartyStrip::Build(GameObject& parent) {
    constexpr float kSide = 112;
    constexpr float kStep = kSide + 10;

    GameObject& plate = ui::AddPanel(parent, Box::Fill(), theme::kWell);
    auto& self = plate.Add<PartyStrip>();
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        // Counts slots from the middle one: with a party of five, slots 0 to 4 become -2 to 2,
        // which centres the row.
        const int fromMiddle = slot - GlobalParam::kPartySize / 2;
        self.tiles_[slot] = &theme::AddTile(plate, Box::Center(fromMiddle * kStep, 0, kSide, kSide));
    }
    ui::AddImage(*self.tiles_.front(), Box::Top(0, 12, 64, 64), "Ui/Crown");
    return self;
}

void PartyStrip::OnUpdate() {
    // Comparing the whole array also catches two members changing places, and code that edits the
    // party need not tell the strip.
    if (shown_ != GlobalParam::PartyUnitID) Show();
}

void PartyStrip::Show() {
    shown_ = GlobalParam::PartyUnitID;
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        shown_[slot] == kNone ? tiles_[slot]->ShowEmpty(false) : tiles_[slot]->ShowUnit(shown_[slot]);
    }
}
