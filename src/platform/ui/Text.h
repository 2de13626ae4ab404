#pragma once

#include <string>

#include "platform/ui/Element.h"
#include "platform/ui/TextLayout.h"

namespace ui {

// A text in a box. It knows colour tags and line feeds, wraps, and shrinks to fit.
class Text : public Element {
public:
    Text(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    // The colour of all that no tag colours. Its alpha fades the whole text.
    void SetColor(Color color) { style_.color = color; }

    // Only so many letters are drawn, each where it will stay: for texts that type themselves.
    size_t visibleLetters = std::string::npos;

    const TextLayout& Layout();
    // The height that the text takes at its full size in the box's width.
    float PreferredHeight() const;

    void Draw(Painter& painter, Vec2 size) override;

private:
    std::string text_;
    TextStyle style_;
    std::optional<TextLayout> layout_;
    Vec2 laidOutFor_{0};
};

Text& AddText(GameObject& parent, const Box& box, std::string_view text, const TextStyle& style);

}  // namespace ui
