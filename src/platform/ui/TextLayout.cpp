#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <numeric>

namespace ui {
namespace {

// In shares of the type size.
constexpr float kLineStep = 1.3f;
constexpr float kLineHeight = 1.05f;
constexpr float kBaseline = 0.9f;

constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.5f;

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜～…）」』】》〉ぁぃぅぇぉっゃゅょァィゥェォッャュョ々％,.!?:;)%]";
constexpr std::u32string_view kNeverLast = U"（「『【《〈([";

// Japanese and Chinese lines break between any two characters; Korean, like Latin, between words.
bool IsUnspaced(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == ' ' || IsUnspaced(before) || IsUnspaced(after);
}

struct Line {
    size_t begin, end;
    float width;
};

struct Paragraphs {
    std::vector<Letter> letters;
    std::vector<float> advances;

    Line Trimmed(size_t begin, size_t end) const {
        while (end > begin && letters[end - 1].code == ' ') --end;
        return {begin, end, std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f)};
    }

    // A word that is wider than the limit sticks out: shrinking reads better than breaking it.
    std::vector<Line> Break(float limit) const {
        std::vector<Line> lines;
        size_t begin = 0, lastChance = 0;
        float width = 0;
        for (size_t i = 0; i < letters.size(); ++i) {
            if (letters[i].code == '\n') {
                lines.push_back(Trimmed(begin, i));
                begin = lastChance = i + 1;
                width = 0;
                continue;
            }
            if (i > begin && MayBreakBetween(letters[i - 1].code, letters[i].code)) lastChance = i;
            width += advances[i];
            if (width > limit && letters[i].code != ' ' && lastChance > begin) {
                lines.push_back(Trimmed(begin, lastChance));
                begin = lastChance;
                width = Trimmed(begin, i + 1).width;
            }
        }
        lines.push_back(Trimmed(begin, letters.size()));
        return lines;
    }
};

float Offset(Align align, float spare) {
    return spare * static_cast<int>(align) / 2;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box) {
    Paragraphs source{ParseRichText(text)};
    bool hasAllGlyphs = true;
    for (const Letter& letter : source.letters) {
        source.advances.push_back(Font::Advance(style.typeface, letter.code));
        hasAllGlyphs = hasAllGlyphs && (letter.code == '\n' || Font::HasGlyph(letter.code));
    }

    TextLayout layout{.size = style.size};
    std::vector<Line> lines;
    while (true) {
        lines = source.Break(style.wraps ? (box.x + kSlack) / layout.size : INFINITY);
        layout.extent = layout.size * Vec2(std::ranges::max(lines, {}, &Line::width).width,
                                           kLineHeight + kLineStep * (lines.size() - 1));
        layout.fits = layout.extent.x <= box.x + 2 * kSlack && layout.extent.y <= box.y + kSlack;
        if (layout.fits || layout.size <= TextStyle::kSmallestSize) break;
        layout.size = std::max(std::floor(layout.size * kShrinkStep), TextStyle::kSmallestSize);
    }
    layout.fits = layout.fits && hasAllGlyphs;

    Vec2 pen(0, box.y / 2 - Offset(style.down, box.y - layout.extent.y) - kBaseline * layout.size);
    for (const Line& line : lines) {
        pen.x = Offset(style.across, box.x - line.width * layout.size) - box.x / 2;
        for (size_t i = line.begin; i < line.end; ++i) {
            layout.letters.push_back({source.letters[i], pen});
            pen.x += source.advances[i] * layout.size;
        }
        pen.y -= kLineStep * layout.size;
    }
    return layout;
}

}  // namespace ui
