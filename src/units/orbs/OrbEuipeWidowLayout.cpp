/*
 * Builds the accessory window with one plate for every slot a unit could ever have, and stores the
 * parts of each in the window's rows_. Which plates are seen is decided on opening, so here the
 * texts for name and effect stay empty. Build must have run before the window is opened, since
 * opening follows the pointers in rows_.
 */
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/orbs/OrbEuipeWidow.h"

using LocaraizeText::Label;

// A plate for each slot: the accessory in its frame over its glow, the slot, the name and the effect, and an arrow
// that says the plate leads on.
class OrbEuipeWidowLayout {
public:
    static constexpr float kRowHeight = 250;
    static constexpr float kRowGap = 24;
    static constexpr float kTile = 180;
    // The height counts all slots, shown or not, at 274 each, so it stays the same for every unit.
    static constexpr Vec2 kSize{1040, 160 + Saved::kEquipSlots*(kRowHeight + kRowGap)};

    static void AddAll(OrbEuipeWidow& w, GameObject& body) {
        for (int slot = 0; slot < std::ssize(w.rows_); ++slot) {
            GameObject& object = body.AddChild(Box::TopBand(10 + slot * (kRowHeight + kRowGap), kRowHeight, 20));
            ui::AddPanel(object, Box::Fill(), theme::kPlate);
            // The button covers the whole plate, and its slot is captured by value because the
            // loop variable changes.
            ui::AddButton(object, Box::Fill(), fmt::format("OrbEuipeWidow.OpenOrbEquipeWindowButton:{}", slot),
                          [&w, slot] { w.OpenOrbEquipeWindowButton(slot); });
            OrbEuipeWidow::Row& row = w.rows_[slot];
            row.equipeObj = &object;
            const Box tileBox = Box::Left(40 + kTile / 2, 0, kTile, kTile);
            // The glow shares the tile's centre, 130 from the left, and is added first to lie
            // behind it. It is 234 wide against the tile's 180, and so shows around the edge.
            row.shine = &ui::AddImage(object, Box::Left(40 + kTile / 2, 0, kTile * 1.3f, kTile * 1.3f), "Effect/Glow",
                                      kWhite.WithAlpha(0.75f));
            row.shine->additive = true;
            row.tile = &theme::AddTile(object, tileBox);
            const float textLeft = 80 + kTile;
            // The texts start at 260, clear of the glow, and stop 110 from the right to spare the
            // arrow. Slot, name and effect take the heights 22 to 70, 70 to 140 and 140 to 234.
            ui::AddText(object, Box::Fill(textLeft, 22, 110, kRowHeight - 70), Label("orbs.slot", slot + 1),
                        theme::kCaption.Left());
            row.name = &ui::AddText(object, Box::Fill(textLeft, 70, 110, kRowHeight - 140), {},
                                    theme::kHeading.Sized(46).Left().OneLine());
            row.effect = &ui::AddText(object, Box::Fill(textLeft, 140, 110, 16), {}, theme::kBody.Sized(38).Left());
            ui::AddImage(object, Box::Right(-60, 0, 64, 64), "Ui/ArrowRight");
        }
    }
};

OrbEuipeWidow& OrbEuipeWidow::Build(GameObject& canvas) {
    const auto [window, frame] = theme::AddWindowOf<OrbEuipeWidow>(
        canvas, {Label("orbs.overviewTitle"), OrbEuipeWidowLayout::kSize, "OrbEuipeWidow.CloseWindow"},
        [](OrbEuipeWidow& w) { w.CloseWindow(); });
    OrbEuipeWidowLayout::AddAll(window, frame.body);
    return window;
}
