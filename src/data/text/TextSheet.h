#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kLanguageCount = 5;

// The languages in the order of the text files' columns.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes{"ja", "en", "ko", "zh", "id"};

// The format of the text files: tab-separated, a header line, then one line for each text with its
// id and the five languages. "\n" stands for a line feed.
namespace TextSheet {

using Translations = std::array<std::string, kLanguageCount>;

struct Line {
    std::string id;
    Translations texts;
};

// A language that a translator has left empty shows the English text.
std::vector<Line> Parse(std::string_view content);

// Parses a resource such as "texts/ui.tsv"; a missing one is logged and has no lines.
std::vector<Line> Read(std::string_view path);

// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace TextSheet
