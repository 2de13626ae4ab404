/*
 * Turns tagged UTF-8 into coloured letters, or into the same bytes without the tags. Both loops
 * offer the front of the text to TakeTag first, which shortens it and pushes or pops a colour;
 * when it declines, they take a letter or a byte. Each pass removes at least one byte, so the
 * loops end on broken input too.
 */
#include "platform/ui/RichText.h"

#include <bit>
#include <charconv>

namespace ui {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr size_t kDigits = 6;
constexpr char32_t kReplacement = 0xfffd;

// Takes a tag off the front of the text, if there is one, and keeps the stack of colours.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    if (text.starts_with(kClose) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    const size_t end = kOpen.size() + kDigits;
    if (!text.starts_with(kOpen) || text.size() <= end || text[end] != '>') return false;
    uint32_t rgb = 0;
    // from_chars stops at the first character that is no hex digit, so ff88zz ends early and is
    // declined.
    if (std::from_chars(&text[kOpen.size()], &text[end], rgb, 16).ptr != &text[end]) return false;
    colors.push_back(Color::Hex(rgb));
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For the bytes e3 81 82 the length is 3 and the lead keeps 3; then 3 << 6 | 1 is 0xc1, and
    // 0xc1 << 6 | 2 is 0x3042.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, to be read as the start of the next letter.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        letters.push_back({TakeCode(text), colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return letters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace ui
