/*
 * Turns tab-separated text into lines that own their strings. Read passes a resource's content to
 * Parse, which splits it and has ParseLine build each Line. The pieces in between are views, so
 * the content must outlive the parsing.
 */
#include "data/text/TextSheet.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace TextSheet {
namespace {

constexpr size_t kEnglish = 1;

Line ParseLine(std::string_view text) {
    auto cells = Split(text, '\t');
    // Pads a short line with empty cells and drops surplus ones, so the indexes below exist.
    cells.resize(1 + kLanguageCount);
    Line line{std::string(cells[0]), {}};
    for (size_t language = 0; language < line.texts.size(); ++language) {
        const std::string_view own = cells[1 + language];
        line.texts[language] = ReplaceAll(own.empty() ? cells[1 + kEnglish] : own, "\\n", "\n");
    }
    return line;
}

}  // namespace

std::vector<Line> Parse(std::string_view content) {
    const auto texts = Split(content, '\n');
    std::vector<Line> lines;
    for (size_t afterHeader = 1; afterHeader < texts.size(); ++afterHeader) {
        std::string_view text = texts[afterHeader];
        if (text.ends_with('\r')) text.remove_suffix(1);
        if (!text.empty()) lines.push_back(ParseLine(text));
    }
    return lines;
}

std::vector<Line> Read(std::string_view path) {
    const auto content = Resources::ReadText(path);
    if (!content) Log::Error("The text file {} is missing", path);
    return Parse(content.value_or(""));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is added even when empty, so there is at least one piece: "7" split at '-' gives
    // just "7".
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 without shortening the text, and the loop would never end.
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace TextSheet
