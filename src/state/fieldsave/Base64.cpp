/*
 * Turns bytes into Base64 text and back, three bytes against four letters at a time, by way of a
 * 24-bit group. Encode takes letters from the alphabet, and Decode looks them up in a table built
 * from it at compile time, giving up at the first one it does not know.
 */
#include "state/fieldsave/Base64.h"

#include <array>

namespace Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotALetter = -1;

constexpr std::array<int, 256> Values() {
    std::array<int, 256> values{};
    values.fill(kNotALetter);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return values;
}
constexpr std::array<int, 256> kValues = Values();

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        unsigned group = 0;
        for (size_t k = 0; k < 3; ++k) group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0);
        // One byte yields two letters and two yield three: "A" is 0x41, the group is 0x410000, and
        // the text is "QQ==".
        for (size_t k = 0; k < 4; ++k) text += k <= count ? kAlphabet[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded, and a third-place '=' counts only before another. Any
        // other '=' is looked up, is not a letter and is refused.
        const size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        unsigned group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int value = k < 4 - padding ? kValues[static_cast<unsigned char>(text[i + k])] : 0;
            if (value == kNotALetter) return std::nullopt;
            group = group << 6 | static_cast<unsigned>(value);
        }
        for (size_t k = 0; k < 3 - padding; ++k) bytes += static_cast<char>(group >> (16 - 8 * k) & 0xff);
    }
    return bytes;
}

}  // namespace Base64
