/*
 * Builds the widgets of the strengthening window once and stores pointers to those whose content
 * depends on the item. Build creates the frame with its close callback, then AddAll fills the
 * body; OpenWindow writes through these pointers, so it can't run before AddAll has. The value and
 * name texts start empty, while titles and headings are set here for good.
 */
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/items/ItemKyoukaWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// The item above, its three stats now and after the step, the materials it takes, and the button.
class ItemKyoukaWindowLayout {
public:
    static constexpr Vec2 kSize{1020, 1400};

    static void AddAll(ItemKyoukaWindow& w, GameObject& body) {
        GameObject& head = body.AddChild(Box::TopBand(10, 220, 20));
        w.icon_ = &theme::AddTile(head, Box::Left(100, 14, 190, 190));
        w.star = &theme::AddStars(head, Box::BottomLeft(100, 4, 190, 32), 6);
        w.itemName = &ui::AddText(head, Box::Fill(220, 20, 10, 20), {}, theme::kTitle.Sized(50).Left());

        GameObject& stats = ui::AddPanel(body, Box::TopBand(250, 330, 20), theme::kWell).Object();
        constexpr std::array kStats = {"ATK", "DEF", "HP"};
        for (int i = 0; i < 3; ++i) {
            GameObject& row = stats.AddChild(Box::TopBand(14 + i * 104, 96, 20));
            ui::AddText(row, Box::Left(90, 0, 180, 96), kStats[i], theme::kCaption.Sized(40));
            // The left text takes the even slot and the one after the arrow the odd slot, the
            // order in which OpenWindow writes them: ATK uses 0 and 1, HP 4 and 5.
            w.paramText[2 * i] = &ui::AddText(row, Box::Center(-60, 0, 240, 96), {}, theme::kNumber);
            ui::AddImage(row, Box::Center(110, 0, 70, 70), "Ui/ArrowRight");
            w.paramText[2 * i + 1] =
                &ui::AddText(row, Box::Right(-150, 0, 280, 96), {}, theme::kNumber.Colored(theme::kGood));
        }

        ui::AddText(body, Box::TopBand(600, 60, 30), Ui(UiText::RequiredMaterials), theme::kHeading.Sized(42));
        for (int pair = 0; pair < std::ssize(w.sozaiItemObj); ++pair) {
            // Rows of 112 every 124 leave gaps of 12; the third ends at 670 + 2 * 124 + 112 =
            // 1030.
            GameObject& row = ui::AddPanel(body, Box::TopBand(670 + pair * 124, 112, 30), theme::kPlate).Object();
            ItemKyoukaWindow::MaterialRow& r = w.sozaiItemObj[pair];
            // The whole row is kept as well as its parts, because OpenWindow hides a row that the
            // recipe does not use.
            r.object = &row;
            r.icon = &ui::AddImage(row, Box::Left(70, 0, 96, 96));
            r.name = &ui::AddText(row, Box::Fill(140, 0, 340, 0), {}, theme::kBody.Left());
            r.count = &ui::AddText(row, Box::Right(-170, 0, 320, 96), {}, theme::kNumber.Sized(44).Right());
        }
        // The callback holds a reference to the window, so the window must live at least as long
        // as the button.
        w.doButton = &theme::AddButton(
            body, Box::BottomBand(24, 140, 240), Ui(UiText::Enhance), "ItemKyoukaWindow.DoButton",
            [&w] { w.DoButton(); }, theme::Tone::Gold);
    }
};

ItemKyoukaWindow& ItemKyoukaWindow::Build(GameObject& canvas) {
    const auto [window, frame] = theme::AddWindowOf<ItemKyoukaWindow>(
        canvas, {Ui(UiText::Enhance), ItemKyoukaWindowLayout::kSize, "ItemKyoukaWindow.CloseWindow"},
        [](ItemKyoukaWindow& w) { w.CloseWindow(); });
    ItemKyoukaWindowLayout::AddAll(window, frame.body);
    return window;
}
