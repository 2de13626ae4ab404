/*
 * Builds a row of buttons that report their index to the owner's callback. A tap does not move the
 * light by itself; the owner calls Select.
 */
#include "theme/Tabs.h"

#include <fmt/format.h>

#include "theme/ButtonRow.h"

namespace theme {

void Tabs::Select(int index) {
    // An index outside the row leaves every tab unlit.
    for (int i = 0; i < std::ssize(buttons_); ++i) buttons_[i]->SetChosen(i == index);
}

Tabs& AddTabs(GameObject& parent, const Box& box, const std::vector<Tabs::Tab>& tabs, const std::string& operation,
              const std::function<void(int)>& choose) {
    constexpr float kGap = 10;
    auto& row = parent.AddChild(box, "Tabs").Add<Tabs>();
    const int count = static_cast<int>(tabs.size());
    for (int i = 0; i < count; ++i) {
        // The lambda keeps its own copy of the callback and the index, as both outlive this call.
        Button& button = AddButton(row, Box::Column(i, count, kGap), tabs[i].label, fmt::format("{}:{}", operation, i),
                                   [=] { choose(i); });
        row.buttons_.push_back(&button.SetIcon(tabs[i].icon));
    }
    // Needs the icons in place, because they count towards each button's width.
    FitColumns(row.buttons_, kGap);
    row.Select(0);
    return row;
}

}  // namespace theme
