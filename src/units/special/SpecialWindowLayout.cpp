/*
 * Builds the window that sells the special powers and hands it back ready to use. Build makes the
 * framed window, puts the SpecialWindow component on its root, and has AddAll fill the body.
 * AddAll keeps the address of the widgets it makes in the component, which can then change them
 * without searching the scene.
 */
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/special/SpecialWindow.h"

using LocaraizeText::Label;

// The points at the top, and a plate for each of the three slots.
class SpecialWindowLayout {
public:
    static constexpr Vec2 kSize{1060, 1120};

    static void AddAll(SpecialWindow& w, GameObject& body) {
        GameObject& points = body.AddChild(Box::TopBand(10, 110, 220));
        w.specialPowerNum = &theme::AddChip(points, Box::Fill(), "Ui/Star_0");
        ui::AddText(points, Box::TopLeft(190, -2, 400, 40), Label("units.specialPoints"),
                    theme::kCaption.Sized(30).Left());
        // Plates start 300 apart, at 150, 450 and 750 for slots 0, 1 and 2. The count comes from
        // slots_, so a longer array would also need a taller kSize.
        for (int slot = 0; slot < std::ssize(w.slots_); ++slot) {
            GameObject& object = body.AddChild(Box::TopBand(150 + slot * 300, 280, 20));
            SpecialWindow::Slot& s = w.slots_[slot];
            s.object = &object;
            s.plate = &ui::AddPanel(object, Box::Fill(), theme::kPlate);
            // Slots are counted from 0 in the code and from 1 on screen, so slot 0 reads as number
            // 1.
            s.title = &ui::AddText(object, Box::TopBand(14, 56, 30), Label("units.specialSlot", slot + 1),
                                   theme::kHeading.Sized(42).Left());
            s.text = &ui::AddText(object, Box::Fill(30, 80, 330, 20), {}, theme::kBody.Left().Top());
            s.button = &theme::AddButton(
                object, Box::Right(-165, -20, 290, 130),
                Label("units.unlockFor", SpecialWindow::needSpesialPoint(slot)),
                fmt::format("SpecialWindow.GetSpecialButton:{}", slot), [&w, slot] { w.GetSpecialButton(slot); },
                theme::Tone::Gold);
        }
        w.noPowerText_ = &ui::AddText(body, Box::CenterBand(0, 200, 60), Label("units.noSpecialPowers"),
                                      theme::kBody.Colored(theme::kMist));
    }
};

SpecialWindow& SpecialWindow::Build(GameObject& canvas, std::function<void()> close) {
    const theme::Window frame = theme::AddWindow(canvas, {Label("units.specialPowers"), SpecialWindowLayout::kSize,
                                                          "WeaponLevelUpWindow.CloseSpecialWindow", std::move(close)});
    auto& window = frame.root.Add<SpecialWindow>();
    SpecialWindowLayout::AddAll(window, frame.body);
    return window;
}
