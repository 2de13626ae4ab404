/*
 * Fills and opens the window of a unit's accessory slots. OpenOrbEquipeWindow remembers the unit
 * and refreshes its rows from the save; pressing a row hands that unit and the slot to the
 * accessory list. The rows are built beforehand by the layout and used again for each unit, so
 * every shown row has its glow, name, colour and effect set anew.
 */
#include "units/orbs/OrbEuipeWidow.h"

#include <algorithm>

#include "home/HomeControoler.h"
#include "home/sound/SoundController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/hub/CallSinglton.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"
#include "theme/Marks.h"
#include "theme/Tile.h"
#include "units/detail/WeaponLevelUpWindow.h"
#include "units/items/ListMode.h"
#include "units/orbs/OrbWindow.h"

namespace {

// Each level of a unit past a multiple of this opens one more row.
constexpr int kLevelsPerRow = 3;
// The glow behind an accessory grows with its rarity.
constexpr std::array kShineScale = {0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
constexpr float kUsualShine = 1.0f;

// A rarity outside the table gets the usual size: 5 gives 1.8, while 6 or -1 gives 1.0.
float ShineScale(int rarity) {
    return rarity >= 0 && rarity < std::ssize(kShineScale) ? kShineScale[rarity] : kUsualShine;
}

void Sound(int effect) {
    Hub().soundController->SoundPlay(effect);
}

}  // namespace

bool OrbEuipeWidow::RowShown(int slot, int unit) {
    // The division drops the remainder: levels 1 and 2 allow slot 0 only, level 3 adds slot 1 and
    // level 6 slot 2, as far as the save has opened them. A shown slot implies all lower ones, so
    // the rows have no gaps.
    return slot < Saved::OpenOrbSlots() && Saved::UnitLevel(unit) / kLevelsPerRow >= slot;
}

void OrbEuipeWidow::OpenOrbEquipeWindow(int unit) {
    unitID = unit;
    SetActive(true);
    Object().MoveToFront();
    for (int slot = 0; slot < std::ssize(rows_); ++slot) {
        const Row& row = rows_[slot];
        row.equipeObj->SetActive(RowShown(slot, unit));
        if (!RowShown(slot, unit)) continue;
        const int worn = Saved::WornOrb(slot, unit);
        row.shine->Object().SetActive(worn != kNone);
        if (worn == kNone) {
            row.tile->ShowEmpty(true);
            row.name->SetText(LocaraizeText::Label("orbs.notEquipped"));
            row.name->SetColor(theme::reartyColor(0));
            row.effect->SetText(LocaraizeText::Label("orbs.tapToEquip"));
            continue;
        }
        const OrbRecord orb = GetState::OrbDatas(worn);
        row.tile->ShowOrb(orb.ID, orb.rearty);
        const Color colour = theme::reartyColor(orb.rearty);
        // Only the tint follows the rarity; the alpha given by the layout is kept.
        row.shine->color = colour.WithAlpha(row.shine->color.a);
        const float scale = ShineScale(orb.rearty);
        row.shine->Object().scale = {scale, scale, 1};
        row.name->SetText(LocaraizeText::OrbName(orb.ID));
        row.name->SetColor(colour);
        row.effect->SetText(AbirtyText::BuildOrbText(orb.kind, orb.value));
    }
}

void OrbEuipeWidow::OpenOrbEquipeWindowButton(int pos) {
    // Hidden directly and not through CloseWindow, which would add the closing sound to the
    // button's.
    SetActive(false);
    HomeControoler& home = *Hub().homeControoler;
    home.unitDetealWindow->SetActive(false);
    Sound(Sfx::Button);
    home.orbWindow->OpenWindow(pos, ListMode::Equip, unitID);
}

void OrbEuipeWidow::CloseWindow() {
    SetActive(false);
    Sound(Sfx::Close);
}
