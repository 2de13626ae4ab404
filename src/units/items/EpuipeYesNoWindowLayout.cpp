/*
 * Lays out a confirmation dialog and hands the widgets that change later back to its component.
 * Build adds the component to a new frame, then AddAll fills the frame's body and stores the
 * question text and the value texts through friend access; until it has run, those pointers are
 * null. The texts start empty, and the two answers call back into the component.
 */
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/items/EpuipeYesNoWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// The question, the stats after the step with what it adds, and the two answers.
class EpuipeYesNoWindowLayout {
public:
    static constexpr float kRowHeight = 96;
    static constexpr float kRowStep = 104;
    static constexpr float kRowsTop = 240;
    // Five rows of 104 plus 24 make 544. The first row starts at 14 and the last ends at 14 + 4 *
    // 104 + 96 = 526, which leaves 18 below it.
    static constexpr float kRowsHeight = EpuipeYesNoWindow::kStatRows * kRowStep + 24;
    static constexpr Vec2 kSize{980, kRowsTop + kRowsHeight + 370};

    static void AddAll(EpuipeYesNoWindow& w, GameObject& body) {
        w.text = &ui::AddText(body, Box::TopBand(20, 200, 30), {}, theme::kBody.Sized(44));
        GameObject& rows = ui::AddPanel(body, Box::TopBand(kRowsTop, kRowsHeight, 30), theme::kWell).Object();
        // Title i stands beside paramText[i], so this order must match the order of the values
        // written there.
        const std::array<std::string, EpuipeYesNoWindow::kStatRows> titles = {
            "ATK", "DEF", "HP", Label("items.attackRange"), Label("items.attackSpeed")};
        for (int i = 0; i < EpuipeYesNoWindow::kStatRows; ++i) {
            GameObject& row = rows.AddChild(Box::TopBand(14 + i * kRowStep, kRowHeight, 24));
            ui::AddText(row, Box::Fill(0, 0, 520, 0), titles[i], theme::kCaption.Sized(40).Left());
            w.paramText[i] = &ui::AddText(row, Box::Fill(360, 0, 0, 0), {}, theme::kNumber.Right());
        }
        GameObject& answers = body.AddChild(Box::BottomBand(30, 140, 60));
        theme::AddButton(
            answers, Box::Column(0, 2, 40), Label("items.no"), "EpuipeYesNoWindow.NoButton", [&w] { w.NoButton(); },
            theme::Tone::Slate);
        theme::AddButton(
            answers, Box::Column(1, 2, 40), Ui(UiText::Enhance), "EpuipeYesNoWindow.YesButton", [&w] { w.YesButton(); },
            theme::Tone::Gold);
    }
};

EpuipeYesNoWindow& EpuipeYesNoWindow::Build(GameObject& canvas) {
    const theme::Window frame = theme::AddWindow(canvas, {Label("items.stoneTitle"), EpuipeYesNoWindowLayout::kSize});
    auto& window = frame.root.Add<EpuipeYesNoWindow>();
    EpuipeYesNoWindowLayout::AddAll(window, frame.body);
    return window;
}
