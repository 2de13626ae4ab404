#pragma once

#include "platform/core/Math.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextStyle.h"

namespace ui {

// A text broken into lines and shrunk until it fits a box. The same at every window size.
struct TextLayout {
    struct PlacedLetter {
        Letter letter;
        Vec2 pen;  // On the baseline, from the centre of the box.
    };

    std::vector<PlacedLetter> letters;
    float size = 0;
    Vec2 extent{0};
    // False when it overflows even at the smallest size, or the font lacks a letter.
    bool fits = true;

    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box);
};

}  // namespace ui
