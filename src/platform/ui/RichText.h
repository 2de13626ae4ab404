#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace ui {

struct Letter {
    char32_t code;
    std::optional<Color> color;  // That of the innermost open tag.
};

// Reads UTF-8 with <color=#rrggbb> tags. Any other "<" is a letter like the rest.
std::vector<Letter> ParseRichText(std::string_view text);

std::string WithoutTags(std::string_view text);

}  // namespace ui
