#include "theme/Tabs.h"

#include <fmt/format.h>

#include <algorithm>

namespace theme {
namespace {

std::vector<float> Widths(const std::vector<Button::Width>& needs, float room) {
    float oneLine = 0, words = 0;
    for (const Button::Width& need : needs) {
        oneLine += need.oneLine;
        words += need.widestWord;
    }
    const float count = static_cast<float>(needs.size());
    std::vector<float> widths;
    for (const Button::Width& need : needs) {
        if (oneLine <= room) {
            widths.push_back(need.oneLine + (room - oneLine) / count);
        } else if (words <= room) {
            // Labels that can break between words give up their second line first, in proportion.
            const float share = (room - words) / (oneLine - words);
            widths.push_back(need.widestWord + (need.oneLine - need.widestWord) * share);
        } else {
            widths.push_back(room * need.widestWord / words);
        }
    }
    return widths;
}

}  // namespace

void FitColumns(const std::vector<Button*>& buttons, float gap, std::vector<Button::Width> needs) {
    if (buttons.empty()) return;
    GameObject& row = *buttons.front()->Object().Parent();
    const float width = row.ActualSize().x;
    const float room = width - gap * static_cast<float>(buttons.size() - 1);
    const float equal = room / static_cast<float>(buttons.size());
    if (needs.empty()) {
        for (const Button* button : buttons) needs.push_back(button->Needs());
    }
    if (std::ranges::all_of(needs, [&](const Button::Width& need) { return need.oneLine <= equal; })) return;

    float left = 0;
    const std::vector<float> widths = Widths(needs, room);
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->Object().SetBox({{left / width, 0}, {(left + widths[i]) / width, 1}, {0, 0}, {0, 0}});
        left += widths[i] + gap;
    }
}

void Tabs::Select(int index) {
    for (int i = 0; i < std::ssize(buttons_); ++i) buttons_[i]->SetChosen(i == index);
}

Tabs& AddTabs(GameObject& parent, const Box& box, const std::vector<Tabs::Tab>& tabs, const std::string& operation,
              const std::function<void(int)>& choose) {
    constexpr float kGap = 10;
    auto& row = parent.AddChild(box, "Tabs").Add<Tabs>();
    const int count = static_cast<int>(tabs.size());
    for (int i = 0; i < count; ++i) {
        Button& button = AddButton(row, Box::Column(i, count, kGap), tabs[i].label, fmt::format("{}:{}", operation, i),
                                   [=] { choose(i); });
        row.buttons_.push_back(&button.SetIcon(tabs[i].icon));
    }
    FitColumns(row.buttons_, kGap);
    row.Select(0);
    return row;
}

}  // namespace theme
