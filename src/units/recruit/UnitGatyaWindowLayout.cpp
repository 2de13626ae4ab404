/*
 * Builds the objects of the recruiting door and stores pointers to them in the window, which later
 * only switches, moves and refills them. Build makes a hidden holder, puts the window component
 * and its frame in it, and has the layout fill the frame's body. Within the stage the order of the
 * calls sets the depth: light and recruit first, then the wings, the frame and the tap area.
 */
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/recruit/UnitGatyaWindow.h"
#include "units/recruit/UnitProfile.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

namespace {

// The price line starts 30 below the stage and the result panel 16 below it.
constexpr float kStageHeight = 660;

}  // namespace

// The door in its frame, with the light and the recruit behind it; below, what it costs, or who came out.
class UnitGatyaWindowLayout {
public:
    explicit UnitGatyaWindowLayout(UnitGatyaWindow& window) : w_(window) {}

    void AddDoor(GameObject& body) {
        UnitGatyaWindow& w = w_;
        GameObject& stage = ui::AddPanel(body, Box::TopBand(0, kStageHeight), theme::kWell);
        // The halos, 900 and 1200 high, would otherwise spill out of the 660 high stage.
        stage.Add<ui::Clip>();
        ui::AddImage(stage, Box::Fill(4), "Background/Tavern", kWhite.WithAlpha(0.45f)).fit = ui::Image::Fit::Cover;
        w.light_ = &theme::AddHalo(stage, Box::Center(0, 0, 900, 900), theme::kPaleGold);
        w.shaine = &theme::AddHalo(stage, Box::Center(0, 0, 1200, 1200), Color::Hex(0xd77bff));
        w.GetUnitSprite = &ui::AddImage(stage, Box::Center(0, -10, 620, 720));
        GameObject& door = stage.AddChild(Box::Center(0, 0, 500, 620), "Door");
        // Hides the wings as they slide out past the doorway's sides.
        door.Add<ui::Clip>();
        for (int side = 0; side < 2; ++side) {
            // Index 0 has to be the left wing, since the window picks each direction from the
            // index. Both start in the centre until StartGatyaAnimation sets them apart.
            w.wings_[side] =
                &ui::AddImage(door, Box::Center(0, 0, 250, 620), side == 0 ? "Ui/DoorLeft" : "Ui/DoorRight").Object();
        }
        ui::AddImage(stage, Box::Center(0, 0, 600, 700), "Ui/DoorFrame");
        ui::AddButton(stage, Box::Center(0, 0, 500, 620), "UnitGatyaWindow.DoorTap", [&w] { w.DoorTap(); });
        GameObject& hint =
            ui::AddText(stage, Box::BottomBand(40, 70), Label("recruit.knock"), theme::kOverScene.Sized(44)).Object();
        Tween::On(hint).Fade(1, 0.35f, 0.8f, Ease::InOutSine).Yoyo().Unscaled();
        w.tapText = &hint;
        w.payment_ = &ui::AddText(body, Box::TopBand(kStageHeight + 30, 80), {}, theme::kBody);
    }

    void AddResult(GameObject& body) {
        UnitGatyaWindow& w = w_;
        GameObject& result = body.AddChild(Box::Fill(0, kStageHeight + 16, 0, 0), "Result");
        w.unitDetealWindow = &result;
        w.profile_ = &UnitProfile::Build(result, Box::TopBand(0, 800));
        // This tag and the next share a corner; ShowGetUnit turns on one and turns off the other.
        w.newMark = &theme::AddTag(result, Box::TopRight(-90, 20, 160, 70), "NEW", Color::Hex(0xe0452f)).Object();
        w.levelUpObj =
            &theme::AddTag(result, Box::TopRight(-130, 20, 240, 70), "Lv. +1", Color::Hex(0x2f8fd0)).Object();
        // Sits on the body and not in the result panel, so the window has to switch it separately.
        theme::Button& again = theme::AddButton(
            body, Box::Bottom(0, 50, 520, 130), Label("recruit.again"), "UnitGatyaWindow.DoRenzokuGatyaButton",
            [&w] { w.DoRenzokuGatyaButton(); }, theme::Tone::Gold);
        w.renzokuButton = &again.Object();
    }

private:
    UnitGatyaWindow& w_;
};

UnitGatyaWindow& UnitGatyaWindow::Build(GameObject& canvas, std::function<void()> close) {
    // The window sits in a holder of its own, which its close button can reach.
    GameObject& holder = canvas.AddChild(Box::Fill(), "Door");
    holder.SetActive(false);
    // Added before the frame, because the frame's close button captures a reference to it.
    auto& window = holder.Add<UnitGatyaWindow>();
    const theme::Window frame =
        theme::AddWindow(holder, {Label("recruit.door"), {1100, 1800}, "UnitGatyaWindow.CloseGatyaWindow", [&window] {
                                      window.CloseGatyaWindow();
                                  }});
    // The frame stays on within its holder, so that showing or hiding the holder is enough.
    frame.root.SetActive(true);
    window.close_ = std::move(close);
    UnitGatyaWindowLayout layout(window);
    layout.AddDoor(frame.body);
    layout.AddResult(frame.body);
    return window;
}
