#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <array>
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

bool IsDigit(char32_t code) {
    return IsWideDigit(code) || (code >= '0' && code <= '9');
}

bool IsHiragana(char32_t code) {
    return code >= 0x3041 && code <= 0x309f;
}

bool IsKanji(char32_t code) {
    return (code >= 0x3400 && code <= 0x4dbf) || (code >= 0x4e00 && code <= 0x9fff) || code == U'々';
}

// Where a clause or a quotation ends, or one opens, a line reads best broken.
constexpr std::u32string_view kPhraseEnd = U"、。，．？！）」』】》〉〕〗〙〟］｝";
constexpr std::u32string_view kPhraseStart = U"（「『【《〈〔〖〘〝［｛";

// A short kanji run beside kana is most likely one word. Chinese, written without kana, breaks anywhere in a run.
constexpr size_t kShortKanjiRun = 6;

// Inside a katakana word, a number or a short kanji word a line breaks only when nothing else, not even the smallest
// size, makes the text fit. Before or inside the hiragana that end a clause (返却|されます) it breaks only where no
// better break lies near, and a break between phrases is the best of all.
enum class Chance { Never, Reluctant, Weak, Free, Phrase };

bool InKanjiWord(const std::vector<Letter>& letters, size_t i) {
    if (!IsKanji(letters[i - 1].code) || !IsKanji(letters[i].code)) return false;
    size_t first = i - 1, last = i + 1;
    while (first > 0 && IsKanji(letters[first - 1].code)) --first;
    while (last < letters.size() && IsKanji(letters[last].code)) ++last;
    const auto isKana = [&](size_t at) { return IsHiragana(letters[at].code) || IsKatakana(letters[at].code); };
    return last - first <= kShortKanjiRun &&
           ((first > 0 && isKana(first - 1)) || (last < letters.size() && isKana(last)));
}

size_t PastHiragana(const std::vector<Letter>& letters, size_t i) {
    while (i < letters.size() && IsHiragana(letters[i].code)) ++i;
    return i;
}

// The hiragana from i on run up to punctuation, a line feed or the end of the text.
bool EndsClause(const std::vector<Letter>& letters, size_t i) {
    i = PastHiragana(letters, i);
    return i == letters.size() || letters[i].code == '\n' || kNeverFirst.find(letters[i].code) != kNeverFirst.npos;
}

Chance BreakBefore(const std::vector<Letter>& letters, size_t i) {
    const char32_t before = letters[i - 1].code, after = letters[i].code;
    if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return Chance::Never;
    if (before == ' ') return Chance::Free;
    if (!IsUnspaced(before) && !IsUnspaced(after)) return Chance::Never;
    // A number keeps its digits together, and the counter or the word that it counts (３種類, 2つ).
    const bool inNumber = (IsWideDigit(after) && (IsWideDigit(before) || (i >= 2 && IsWideDigit(letters[i - 2].code) &&
                                                                          (before == U'，' || before == U'．')))) ||
                          (IsDigit(before) && IsUnspaced(after));
    if (inNumber || InKanjiWord(letters, i) || (IsKatakana(before) && IsKatakana(after))) return Chance::Reluctant;
    if (kPhraseEnd.find(before) != kPhraseEnd.npos || kPhraseStart.find(after) != kPhraseStart.npos)
        return Chance::Phrase;
    const bool inClauseEnding = (IsHiragana(before) || IsKanji(before)) && IsHiragana(after) && EndsClause(letters, i);
    return inClauseEnding ? Chance::Weak : Chance::Free;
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

    // Whether the next line holds the clause's ending whole, with the punctuation that closes it.
    bool ClauseFits(size_t from, size_t ending, float limit) const {
        size_t end = PastHiragana(letters, ending);
        while (end < letters.size() && kNeverFirst.find(letters[end].code) != kNeverFirst.npos) ++end;
        return Trimmed(from, end).width <= limit;
    }

    // The last break of each kind since the line began.
    using Chances = std::array<size_t, static_cast<size_t>(Chance::Phrase) + 1>;

    // A break between phrases is taken when it shortens the line by at most a third, one that keeps a clause's ending
    // whole when it shortens it by at most a half and the ending then fits below.
    size_t BestBreak(const Chances& last, size_t begin, float limit, bool splitsWords) const {
        constexpr float kPhraseReach = 1 / 3.f, kWordReach = 1 / 2.f;
        const auto within = [&](size_t at, float reach) {
            return at > begin && Trimmed(begin, at).width >= (1 - reach) * limit;
        };
        const size_t phrase = last[static_cast<size_t>(Chance::Phrase)];
        const size_t free = std::max(phrase, last[static_cast<size_t>(Chance::Free)]);
        const size_t weak = last[static_cast<size_t>(Chance::Weak)];
        if (within(phrase, kPhraseReach)) return phrase;
        if (weak > std::max(free, begin) && !(within(free, kWordReach) && ClauseFits(free, weak, limit))) return weak;
        if (free > begin) return free;
        return splitsWords ? last[static_cast<size_t>(Chance::Reluctant)] : begin;
    }

    // A word that is wider than the limit sticks out: shrinking reads better than breaking it.
    std::vector<Line> Break(float limit, bool splitsWords) const {
        std::vector<Line> lines;
        size_t begin = 0;
        Chances last{};
        float width = 0;
        for (size_t i = 0; i < letters.size(); ++i) {
            if (letters[i].code == '\n') {
                lines.push_back(Trimmed(begin, i));
                begin = i + 1;
                width = 0;
                continue;
            }
            if (i > begin) last[static_cast<size_t>(BreakBefore(letters, i))] = i;
            width += advances[i];
            if (width <= limit || letters[i].code == ' ') continue;
            const size_t at = BestBreak(last, begin, limit, splitsWords);
            if (at > begin) {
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
            if (BreakBefore(letters, at) < Chance::Weak) continue;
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
