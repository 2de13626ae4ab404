/*
 * Holds the description templates in one map and fills in their fields on request. Get and Has
 * first call EnsureInitialized, which reads the files of kLoadTargets and hands each to ImportCsv.
 * In a file, the first line names the language of each column and the first cell of a later line
 * is the template's id.
 */
#include "state/text/LocalizedTemplateDB.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

#include "data/text/TextSheet.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace LocalizedTemplateDB {
namespace {

struct LoadTarget {
    std::string_view file;
    std::string_view category;
};

constexpr LoadTarget kLoadTargets[] = {
    {"orb_texts", "orb"}, {"skill_texts", "skill"}, {"leader_texts", "leader"}, {"Giar_texts", "Giar"}};
constexpr std::string_view kFallbackLanguage = "en";

// Templates by category, language code and id.
std::map<std::tuple<std::string, std::string, std::string>, std::string, std::less<>> store;
bool initialized = false;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\v\f";
    // The set includes "\r", so lines that end in "\r\n" come out right after a split at "\n".
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string LanguageCode(std::string_view headerCell) {
    std::string code(Trimmed(headerCell));
    // The letter is taken as unsigned char because tolower is undefined for negative values. Get
    // does not lower its own lang argument, so callers must pass lower case.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

}  // namespace

std::string Get(std::string_view category, std::string_view id, std::string_view lang, const Values& values) {
    EnsureInitialized();
    // The order must match the key of store: category, language, id.
    auto found = store.find(std::tuple(category, lang, id));
    if (found == store.end()) found = store.find(std::tuple(category, kFallbackLanguage, id));
    if (found == store.end()) return fmt::format("???{}:{}", category, id);

    std::string text = found->second;
    // Doubled braces print as single ones, so the field "time" searches for "{time}". A value that
    // itself contains a later field's placeholder gets that filled too.
    for (const auto& [field, value] : values) text = TextSheet::ReplaceAll(text, fmt::format("{{{}}}", field), value);
    return text;
}

bool Has(std::string_view category, std::string_view id) {
    EnsureInitialized();
    // Asks about English alone, so a template that exists only in another language counts as
    // absent.
    return store.contains(std::tuple(category, kFallbackLanguage, id));
}

void EnsureInitialized() {
    // The flag is set before loading, so a file that is missing is reported once and not tried
    // again.
    if (std::exchange(initialized, true)) return;
    for (const LoadTarget& target : kLoadTargets) {
        if (const auto text = Resources::ReadText(fmt::format("texts/{}.csv", target.file))) {
            ImportCsv(target.category, *text);
        } else {
            Log::Error("[LocalizedTemplateDB] CSV not found: Resources/{}.csv", target.file);
        }
    }
}

void ImportCsv(std::string_view category, std::string_view csvText) {
    std::vector<std::string_view> header;
    for (const std::string_view untrimmed : TextSheet::Split(csvText, '\n')) {
        const std::string_view line = Trimmed(untrimmed);
        if (line.empty()) continue;
        const auto cells = SplitCsvLine(line);
        if (header.empty()) {
            header = cells;
            continue;
        }
        // Column 0 is the id. A row shorter than the header stores nothing for the languages at
        // its end, and Get then falls back to English; cells beyond the header are dropped.
        for (size_t column = 1; column < std::min(cells.size(), header.size()); ++column) {
            store[{std::string(category), LanguageCode(header[column]), std::string(cells[0])}] =
                TextSheet::ReplaceAll(cells[column], "\\r", "");
        }
    }
}

std::vector<std::string_view> SplitCsvLine(std::string_view line) {
    return TextSheet::Split(line, ',');
}

}  // namespace LocalizedTemplateDB
