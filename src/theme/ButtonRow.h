#pragma once

#include <vector>

#include "theme/Button.h"

namespace theme {

// Shares a row among buttons laid out as equal columns `gap` apart. When a label would not fit its share on one line,
// each button gets what its label needs and the rest is shared; `needs` stands in for the buttons' own labels.
void FitColumns(const std::vector<Button*>& buttons, float gap, std::vector<Button::Width> needs = {});

}  // namespace theme
