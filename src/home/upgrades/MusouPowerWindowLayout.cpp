/*
 * Builds the upgrades window: a chip for the seals above a list with a row for each upgrade. The
 * list gets two functions: AddRow furnishes an empty cell, and ShowRow writes one upgrade's values
 * into it, so a cell can serve another upgrade later. UpgradeRow carries the text pointers from
 * the first to the second.
 */
#include <fmt/format.h>

#include "data/GameData.h"
#include "home/upgrades/MusouPowerWindow.h"
#include "state/Saved.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;

class MusouPowerWindowLayout {
public:
    static MusouPowerWindow& Build(GameObject& canvas, std::function<void()> close) {
        const theme::Window frame = theme::AddWindow(
            canvas, {Label("upgrades.title"), {}, "HomeControoler.CloseMusouPowerWindow", std::move(close)});
        auto& window = frame.root.Add<MusouPowerWindow>();
        window.pointText_ = &theme::AddChip(frame.body, Box::Top(0, -50, 420, 90), "Menu/Upgrade");
        window.list_ =
            &ui::AddList(frame.body, Box::Fill(0, 120, 0, 0), {.rowHeight = 130, .gap = 12}, AddRow, ShowRow);
        return window;
    }

private:
    // What one row shows.
    struct UpgradeRow : Component {
        ui::Text* level = nullptr;
        ui::Text* effect = nullptr;
    };

    static void AddRow(GameObject& cell) {
        auto& row = cell.Add<UpgradeRow>();
        ui::AddPanel(cell, Box::Fill(), theme::kScroll);
        row.level = &ui::AddText(cell, Box::Left(110, 0, 180, 100), {}, theme::kReading.Sized(44).OneLine());
        row.effect = &ui::AddText(cell, Box::Fill(220, 10, 30, 10), {}, theme::kReading.Left());
    }

    // The row's number is the upgrade's id and indexes MusouPowerData, so the list's count must
    // not go beyond that table. The effect grows in step with the level: at level 3, with 5 per
    // level, the text is made for 15.
    static void ShowRow(GameObject& cell, int upgrade) {
        const int level = Saved::UpgradeLevel(upgrade);
        auto& row = *cell.Get<UpgradeRow>();
        row.level->SetText(fmt::format("Lv.{}", level));
        const std::string effect =
            AbirtyText::GetAbirtyText(upgrade, level * GameData::MusouPowerData[upgrade][UpgradeCol::PerLevel]);
        // Some upgrades have no reward line of their own.
        row.effect->SetText(effect.empty() ? fmt::format("#{}", upgrade) : effect);
    }
};

MusouPowerWindow& MusouPowerWindow::Build(GameObject& canvas, std::function<void()> close) {
    return MusouPowerWindowLayout::Build(canvas, std::move(close));
}
