/*
 * Builds the slot machine's objects in code and hands pointers to them to a SlotScript. Create
 * makes the canvas and the machine, adds the script, has SlotLayout::Build fill the script's
 * private fields, and leaves the machine hidden until a series starts. The script uses the reel,
 * lamp and text pointers without testing them for null, so Build has to run before the first coin
 * arrives. Covers reports the machine's area with the same layout constants.
 */
#include "field/slot/SlotScript.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Text.h"
#include "theme/Layers.h"
#include "theme/Surfaces.h"
#include "theme/Type.h"

// The machine hangs over the enemy's part of the screen, out of the way of the shots.
struct SlotLayout {
    static constexpr float kWidth = 820, kHeight = 360;
    static Box Machine() { return Box::Top(0, -640, kWidth, kHeight); }
    static constexpr float kReel = 220, kReelGap = 30;
    static constexpr float kLamp = 56;
    static constexpr float kResultHeight = 150;

    static void Build(SlotScript& slot, GameObject& machine) {
        ui::AddPanel(machine, Box::Fill(), theme::kGildedPlate);
        GameObject& window = machine.AddChild(Box::Center(0, 30, kWidth - 60, kReel + 40), "Reels");
        for (int reel = 0; reel < SlotScript::kReels; ++reel) {
            // The 1 is the index of the middle reel, so it goes with kReels being 3. At a pitch of
            // 220 + 30 the reels stand at -250, 0 and 250 and span 720 of the window's 760.
            const float x = (reel - 1) * (kReel + kReelGap);
            GameObject& cell = window.AddChild(Box::Center(x, 0, kReel, kReel), "Reel");
            ui::AddPanel(cell, Box::Fill(),
                         ui::PanelStyle{.top = Color::Hex(0xfff6e0),
                                        .bottom = Color::Hex(0xd8c8a0),
                                        .radius = 18,
                                        .border = 5,
                                        .borderTop = Color::Hex(0x6a4a20),
                                        .borderBottom = Color::Hex(0xffe8a0)});
            slot.slotImage[reel] = &ui::AddImage(cell, Box::Fill(14));
            GameObject& light = cell.AddChild(Box::Fill(-40), "Win");
            ui::AddImage(light, Box::Fill(), "Effect/Glow", Color::Hex(0xffd040)).additive = true;
            light.SetActive(false);
            slot.flash[reel] = &light;
        }
        window.SetActive(false);
        slot.slotWindow = &window;

        for (int lamp = 0; lamp < SlotScript::kStockLamps; ++lamp) {
            // Dividing by a float keeps the row centred for an even count too. Five lamps at a
            // pitch of 70 stand at -140, -70, 0, 70 and 140.
            const float x = (lamp - (SlotScript::kStockLamps - 1) / 2.f) * (kLamp + 14);
            slot.slotStockImage[lamp] = &ui::AddImage(machine, Box::Bottom(x, 36, kLamp, kLamp), "Ui/Star_0");
        }
        for (int lamp = 0; lamp < SlotScript::kExpectationLamps; ++lamp) {
            // A pair of stars, one at each side of the machine.
            const float y = (lamp - (SlotScript::kExpectationLamps - 1) / 2.f) * 62;
            // Both stars hang under one object, so SlotScript switches a pair with one call. The
            // four pairs stand at -93, -31, 31 and 93.
            GameObject& pair = machine.AddChild(Box::CenterBand(y, 50), "Expectation");
            for (const Box& star : {Box::Left(20, 0, 50, 50), Box::Right(-20, 0, 50, 50)}) {
                ui::AddImage(pair, star, "Effect/Star", Color::Hex(0xff6a40)).additive = true;
            }
            pair.SetActive(false);
            slot.slotPats[lamp] = &pair;
        }
        // The result hangs below the machine, where it hides no reel.
        slot.slotText = &ui::AddText(machine, Box::Bottom(0, -kResultHeight / 2, kWidth, kResultHeight), "",
                                     theme::kBanner.Sized(100));
        slot.slotText->Object().SetActive(false);
        // Held in open_ because StartSlot restarts it for every series and Close plays it
        // backwards.
        slot.open_ = Tween::On(machine).Scale(0.5f, 1, 0.3f, Ease::OutBack).Fade(0, 1, 0.2f).Keep();
    }
};

std::optional<ui::Area> SlotScript::Covers() const {
    if (!Object().IsActive()) return std::nullopt;
    // Its own size, not the size that it grows through as it opens.
    const ui::Placement machine = ui::PlacementOf(Object());
    ui::Area covers = ui::Area::Around(machine.origin, machine.size);
    // The result text is a child that reaches below the machine's own box, so the bottom edge
    // moves down by its height of 150.
    covers.min.y -= SlotLayout::kResultHeight;
    return covers;
}

SlotScript& SlotScript::Create() {
    GameObject& canvas = ui::Canvas::Create("Slot", theme::Layer::Scene);
    GameObject& machine = canvas.AddChild(SlotLayout::Machine(), "FateSlot");
    auto& slot = machine.Add<SlotScript>();
    SlotLayout::Build(slot, machine);
    machine.SetActive(false);
    return slot;
}
