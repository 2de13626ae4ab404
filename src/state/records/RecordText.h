#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Numbers as the save writes them in texts. A record is a row of them, each followed by a colon: "4:4:14:2:".
namespace RecordText {

// The whole text as a decimal number that fits the type.
template <class Integer>
std::optional<Integer> ParseNumber(std::string_view text) {
    Integer number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// Fills the fields; false when there are too few or one is no number. An empty one reads -1; extra ones are ignored.
bool Read(std::string_view text, std::span<int* const> fields);
std::string Write(std::span<const int* const> fields);

}  // namespace RecordText
