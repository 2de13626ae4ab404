#pragma once

#include <optional>
#include <string>

#include "platform/render/Bitmap.h"

namespace ui {

enum class Typeface { Sans, Serif };

// Han characters are shared by the three scripts, but each draws them its own way.
enum class Script { Japanese, Korean, TraditionalChinese };

// The letters of all five languages. Lengths are shares of the type size unless they are pixels.
namespace Font {

// A line for the player when the font files are not installed.
std::optional<std::string> Problem();

// The game says which script is in use; it is asked whenever a text is laid out.
void SetScriptSource(Script (*source)());
Script CurrentScript();

bool HasGlyph(char32_t letter);
float Advance(Typeface typeface, char32_t letter);

struct GlyphKey {
    char32_t letter;
    Typeface typeface;
    Script script;
    // In quarters of a pixel: the type size, how far the shape is grown for an outline, and the pen's place.
    int size;
    int outline;
    int shift;

    auto operator<=>(const GlyphKey&) const = default;
};

// White pixels, and where their top left corner lies from the pen, y up.
struct Glyph {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

Glyph Render(const GlyphKey& key);

}  // namespace Font
}  // namespace ui
