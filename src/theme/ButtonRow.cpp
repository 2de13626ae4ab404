#include "theme/ButtonRow.h"

#include <algorithm>

#include "platform/ui/Text.h"

namespace theme {
namespace {

using Need = float Button::Width::*;

// The narrowest width that, given to every button whose label needs less, fills the row.
float CommonWidth(const std::vector<Button::Width>& needs, Need need, float room) {
    float width = room / static_cast<float>(needs.size());
    for (size_t pass = 0; pass < needs.size(); ++pass) {
        float taken = 0;
        int narrower = 0;
        for (const Button::Width& each : needs) {
            if (each.*need >= width) {
                taken += each.*need;
            } else {
                ++narrower;
            }
        }
        if (narrower == 0) break;
        width = (room - taken) / static_cast<float>(narrower);
    }
    return width;
}

float Total(const std::vector<Button::Width>& needs, Need need) {
    float total = 0;
    for (const Button::Width& each : needs) total += each.*need;
    return total;
}

// Each label on one line if the row holds them all so, else on two lines where it can break between words; the
// buttons that need less share one width. When even that is too much, the labels that fit an equal share keep their
// line and the others share the rest.
std::vector<float> Widths(const std::vector<Button::Width>& needs, float room) {
    std::vector<float> widths;
    for (const Need need : {&Button::Width::oneLine, &Button::Width::twoLines}) {
        if (Total(needs, need) > room) continue;
        const float common = CommonWidth(needs, need, room);
        for (const Button::Width& each : needs) widths.push_back(std::max(each.*need, common));
        return widths;
    }
    const float equal = room / static_cast<float>(needs.size());
    float kept = 0, squeezed = 0;
    for (const Button::Width& each : needs) (each.oneLine <= equal ? kept : squeezed) += each.twoLines;
    for (const Button::Width& each : needs)
        widths.push_back(each.oneLine <= equal ? each.twoLines : (room - kept) * each.twoLines / squeezed);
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
        // A single word that still lacks room shrinks a little rather than break apart.
        const bool oneWord = needs[i].twoLines >= needs[i].oneLine;
        if (oneWord && widths[i] < needs[i].oneLine) {
            ui::Text& label = buttons[i]->Label();
            label.SetStyle(label.Style().OneLine());
        }
    }
}

}  // namespace theme
