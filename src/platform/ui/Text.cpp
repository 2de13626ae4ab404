/*
 * Caches the layout of a text and paints its letters. A new text or style drops the layout; Layout
 * makes it again when next asked, also when the box has changed size, and Draw takes the letters
 * and their places from it.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/draw/Painter.h"

namespace ui {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

void Text::SetStyle(const TextStyle& style) {
    style_ = style;
    layout_.reset();
}

const TextLayout& Text::Layout() {
    const Vec2 box = Object().ActualSize();
    if (!layout_ || box != laidOutFor_) layout_ = TextLayout::Of(text_, style_, box);
    laidOutFor_ = box;
    return *layout_;
}

float Text::PreferredHeight() const {
    constexpr float kEndless = 1e6f;
    // With the height all but unlimited, only the width can still shrink the text.
    return TextLayout::Of(text_, style_, {Object().ActualSize().x, kEndless}).extent.y;
}

void Text::Draw(Painter& painter, Vec2 /*size*/) {
    if (text_.empty() || style_.color.a <= 0) return;
    const TextLayout& layout = Layout();
    // Line feeds and spaces trimmed from line ends are not in the layout, so they do not count.
    const size_t count = std::min(visibleLetters, layout.letters.size());
    const auto pass = [&](float outline) {
        for (size_t i = 0; i < count; ++i) {
            const auto& [letter, pen] = layout.letters[i];
            const Color color = outline > 0 ? style_.outlineColor : letter.color.value_or(style_.color).WithAlpha(1);
            painter.Letter(letter.code, style_.typeface, layout.size, outline, pen,
                           color.WithAlpha(color.a * style_.color.a));
        }
    };
    // The outline shrinks with the letters: 4 at size 40 becomes 3 at 30. It goes first for the
    // whole text, lest it cover a neighbour's fill.
    if (style_.outline > 0) pass(style_.outline * layout.size / style_.size);
    pass(0);
}

Text& AddText(GameObject& parent, const Box& box, std::string_view text, const TextStyle& style) {
    return parent.AddChild(box).Add<Text>(std::string(text), style);
}

}  // namespace ui
