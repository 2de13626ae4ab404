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

// No line begins with closing punctuation, a small kana or a prolonged sound, nor ends with an opening bracket.
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！‼⁇⁈⁉ー〜～…‥）」』】》〉〕〗〙〟］｝’”"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿゝゞヽヾ々〻％,.!?:;)%]";
constexpr std::u32string_view kNeverLast = U"（「『【《〈〔〖〘〝［｛‘“([";

// Japanese and Chinese lines break between any two characters; Korean, like Latin, between words.
bool IsUnspaced(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool IsKatakana(char32_t code) {
    return (code >= 0x30a1 && code <= 0x30fa) || (code >= 0x30fc && code <= 0x30ff) ||
           (code >= 0x31f0 && code <= 0x31ff) || (code >= 0xff66 && code <= 0xff9f);
}

bool IsWideDigit(char32_t code) {
    return code >= U'０' && code <= U'９';
}

// Inside a katakana word or a number a line breaks only when nothing else, not even the smallest size, makes the text
// fit.
enum class Chance { Never, Reluctant, Free };

Chance BreakBefore(const std::vector<Letter>& letters, size_t i) {
    const char32_t before = letters[i - 1].code, after = letters[i].code;
    if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return Chance::Never;
    if (before == ' ') return Chance::Free;
    if (!IsUnspaced(before) && !IsUnspaced(after)) return Chance::Never;
    const bool inNumber =
        IsWideDigit(after) &&
        (IsWideDigit(before) || (i >= 2 && IsWideDigit(letters[i - 2].code) && (before == U'，' || before == U'．')));
    return inNumber || (IsKatakana(before) && IsKatakana(after)) ? Chance::Reluctant : Chance::Free;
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
    std::vector<Line> Break(float limit, bool splitsWords) const {
        std::vector<Line> lines;
        size_t begin = 0, lastFree = 0, lastReluctant = 0;
        float width = 0;
        for (size_t i = 0; i < letters.size(); ++i) {
            if (letters[i].code == '\n') {
                lines.push_back(Trimmed(begin, i));
                begin = lastFree = lastReluctant = i + 1;
                width = 0;
                continue;
            }
            if (i > begin) {
                const Chance chance = BreakBefore(letters, i);
                if (chance == Chance::Free) lastFree = i;
                if (chance == Chance::Reluctant) lastReluctant = i;
            }
            width += advances[i];
            const size_t at = lastFree > begin ? lastFree : splitsWords ? lastReluctant : begin;
            if (width > limit && letters[i].code != ' ' && at > begin) {
                lines.push_back(Trimmed(begin, at));
                begin = at;
                width = Trimmed(begin, i + 1).width;
            }
        }
        lines.push_back(Trimmed(begin, letters.size()));
        for (size_t line = 1; line < lines.size(); ++line) TakeLettersDown(lines, line, limit);
        return lines;
    }

    // A wrapped line of a single letter (and its closing punctuation) takes a letter or two from the end of the line
    // above, where that line may end sooner.
    void TakeLettersDown(std::vector<Line>& lines, size_t line, float limit) const {
        constexpr size_t kMostTaken = 2;
        Line& above = lines[line - 1];
        Line& lone = lines[line];
        if (lone.begin == lone.end || lone.begin != above.end) return;  // after a line feed or a space
        const auto counts = [&](const Letter& letter) {
            return letter.code != ' ' && kNeverFirst.find(letter.code) == kNeverFirst.npos;
        };
        const auto first = letters.begin() + static_cast<std::ptrdiff_t>(lone.begin);
        if (std::count_if(first, letters.begin() + static_cast<std::ptrdiff_t>(lone.end), counts) > 1) return;
        for (size_t taken = 1; taken <= kMostTaken && taken < lone.begin - above.begin; ++taken) {
            const size_t at = lone.begin - taken;
            if (BreakBefore(letters, at) != Chance::Free) continue;
            const Line longer = Trimmed(at, lone.end);
            if (longer.width > limit) return;
            above = Trimmed(above.begin, at);
            lone = longer;
            return;
        }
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

    TextLayout layout;
    std::vector<Line> lines;
    for (const bool splitsWords : {false, true}) {
        layout.size = style.size;
        while (true) {
            lines = source.Break(style.wraps ? (box.x + kSlack) / layout.size : INFINITY, splitsWords);
            layout.extent = layout.size * Vec2(std::ranges::max(lines, {}, &Line::width).width,
                                               kLineHeight + kLineStep * (lines.size() - 1));
            layout.fits = layout.extent.x <= box.x + 2 * kSlack && layout.extent.y <= box.y + kSlack;
            if (layout.fits || layout.size <= TextStyle::kSmallestSize) break;
            layout.size = std::max(std::floor(layout.size * kShrinkStep), TextStyle::kSmallestSize);
        }
        if (layout.fits) break;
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
