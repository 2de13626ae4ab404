/*
 * Builds the featured units window with two views in the same body, a list and a detail, and
 * stores in the window the widgets it fills later. Build attaches the window to the frame and runs
 * the layout object once; names, pictures and counts stay empty until the window is opened.
 */
#include <fmt/format.h>

#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/recruit/PickUpCharaWindow.h"
#include "units/recruit/UnitProfile.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// The list: the two featured units side by side, and the counts beneath. The detail: one of them in full.
class PickUpCharaWindowLayout {
public:
    explicit PickUpCharaWindowLayout(PickUpCharaWindow& window) : w_(window) {}

    void AddList(GameObject& body) {
        GameObject& list = body.AddChild(Box::Fill(), "List");
        w_.pickUpUnitWindow = &list;
        for (int i = 0; i < PickUpCharaWindow::kFeatured; ++i) {
            // Card i covers its half of the width. It is 140 shorter than the list and raised by
            // 70, so its top stays at the edge and the foot keeps room for the counts, 116 high,
            // with 24 between.
            ui::Button& card = ui::AddButton(list, {{i * 0.5f, 0}, {(i + 1) * 0.5f, 1}, {0, 70}, {-24, -140}},
                                             fmt::format("PickUpCharaWindow.ShowPickUpUnitButton:{}", i),
                                             [&w = w_, i] { w.ShowPickUpUnitButton(i); });
            ui::AddPanel(card, Box::Fill(), theme::kGildedPlate);
            GameObject& stage = ui::AddPanel(card, Box::Fill(14, 14, 14, 120), theme::kWell);
            // The picture is 820 on each side and can be larger than the stage, so it is cut at
            // the stage's edge.
            stage.Add<ui::Clip>();
            theme::AddHalo(stage, Box::Center(0, 0, 700, 700), theme::kGold.WithAlpha(0.5f));
            w_.pickUpCharaSprite[i] = &ui::AddImage(stage, Box::Center(0, 10, 820, 820));
            w_.name[i] = &ui::AddText(card, Box::BottomBand(16, 96, 16), {}, theme::kHeading.Sized(42));
        }
        GameObject& counts = ui::AddPanel(list, Box::BottomBand(0, 116), theme::kWell);
        w_.GetUnitCountText = &ui::AddText(counts, Box::Fill(20, 8, 20, 8), {}, theme::kBody.OneLine());
    }

    void AddDetail(GameObject& body) {
        GameObject& detail = body.AddChild(Box::Fill(), "Detail");
        // Both views fill the body, so OpenWindow has to hide this one before the list can be
        // used.
        w_.pickUpUnitDetealWindow = &detail;
        GameObject& stage = ui::AddPanel(detail, Box::TopBand(0, 560), theme::kWell);
        stage.Add<ui::Clip>();
        theme::AddHalo(stage, Box::Center(0, 0, 800, 800), theme::kGold.WithAlpha(0.5f));
        w_.unitDetealUnitSprite = &ui::AddImage(stage, Box::Center(0, -60, 860, 860));
        // Starts 16 below the stage, which is 560 high.
        w_.profile_ = &UnitProfile::Build(detail, Box::TopBand(576, 800));
        theme::AddButton(detail, Box::Bottom(0, 64, 420, 124), Ui(UiText::Return),
                         "PickUpCharaWindow.ClosePickUpUnitDetealWindow",
                         [&w = w_] { w.ClosePickUpUnitDetealWindow(); });
    }

private:
    // The callbacks capture the window and not this object, which is gone after Build.
    PickUpCharaWindow& w_;
};

PickUpCharaWindow& PickUpCharaWindow::Build(GameObject& canvas, std::function<void()> close) {
    const theme::Window frame = theme::AddWindow(
        canvas, {Label("recruit.featured"), {1100, 1780}, "HomeControoler.ClosePickUpWindwWindow", std::move(close)});
    auto& window = frame.root.Add<PickUpCharaWindow>();
    PickUpCharaWindowLayout layout(window);
    layout.AddList(frame.body);
    layout.AddDetail(frame.body);
    return window;
}
