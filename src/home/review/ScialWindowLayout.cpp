/*
 * Builds the review panel: a framed window with a bobbing star, a text area, and two buttons that
 * call ScialWindow's methods.
 */
#include "home/review/ScialWindow.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;

// Being a friend of ScialWindow lets it set the private label.
class ScialWindowLayout {
public:
    static ScialWindow& Build(GameObject& canvas) {
        const theme::Window frame = theme::AddWindow(canvas, {Label("review.title"), {1000, 1100}});
        auto& panel = frame.root.Add<ScialWindow>();
        theme::Bob(ui::AddImage(frame.body, Box::Top(0, -110, 200, 200), "Ui/Star_0"), 10, 1.1f);
        GameObject& scroll = ui::AddPanel(frame.body, Box::Fill(10, 230, 10, 190), theme::kScroll);
        // Left empty here, because ShowReviewWindow writes the words on each opening.
        panel.label = &ui::AddText(scroll, Box::Fill(30), {}, theme::kReading);
        // Both callbacks refer to the component itself, not to the local name, so they work after
        // Build has returned.
        theme::AddButton(
            frame.body, Box::Bottom(-220, 80, 400, 140), Label("review.later"), "ScialWindow.CloseReviewButton",
            [&panel] { panel.CloseReviewButton(); }, theme::Tone::Slate);
        theme::AddButton(
            frame.body, Box::Bottom(220, 80, 400, 140), Label("review.write"), "ScialWindow.ReviewWebJump",
            [&panel] { panel.ReviewWebJump(); }, theme::Tone::Gold);
        return panel;
    }
};

ScialWindow& ScialWindow::Build(GameObject& canvas) {
    return ScialWindowLayout::Build(canvas);
}
