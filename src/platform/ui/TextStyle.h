/*
 * Holds the look of a text as a plain value. Each variation names one field to With, which returns
 * a changed copy, so calls chain and a shared style stays as it was.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Font.h"

namespace ui {

// The order counts: TextLayout multiplies the spare room by the value and halves it, so 0, 1 and 2
// give none, half and all of it.
enum class Align { Start, Middle, End };

struct TextStyle {
    // A text that overflows its box shrinks, but not below this.
    static constexpr float kSmallestSize = 22;

    float size = 40;
    Color color;
    Align across = Align::Middle;
    Align down = Align::Middle;
    float outline = 0;
    Color outlineColor = kBlack;
    Typeface typeface = Typeface::Sans;
    // When false, only line feeds begin a new line, and one that is too wide shrinks the text.
    bool wraps = true;

    // Variations: kBody.Sized(48).Left()
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Left() const { return With(&TextStyle::across, Align::Start); }
    constexpr TextStyle Right() const { return With(&TextStyle::across, Align::End); }
    constexpr TextStyle Top() const { return With(&TextStyle::down, Align::Start); }
    constexpr TextStyle Bottom() const { return With(&TextStyle::down, Align::End); }
    constexpr TextStyle Outlined(float width) const { return With(&TextStyle::outline, width); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::wraps, false); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
};

}  // namespace ui
