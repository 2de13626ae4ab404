/*
 * Serves cells from a map that Loaded fills on first use. Cell, Rows and Has go through Loaded, so
 * the order of calls doesn't matter.
 */
#include "data/text/TextTable.h"

#include <charconv>

#include "platform/core/Log.h"

namespace {

std::optional<int> ParseRow(std::string_view text) {
    int row = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, row);
    // Rejects an empty id and trailing characters such as "12a".
    if (error != std::errc() || stop != end) return std::nullopt;
    return row;
}

}  // namespace

int TextTable::Rows() const {
    return Loaded().empty() ? 0 : Loaded().rbegin()->first + 1;
}

const TextTable::Texts& TextTable::Loaded() const {
    if (texts_) return *texts_;
    // Set before reading, so a missing file leaves an empty table and isn't read again.
    Texts& texts = texts_.emplace();
    for (const TextSheet::Line& line : TextSheet::Read(path_)) {
        const auto ends = TextSheet::Split(line.id, '-');
        const auto first = ParseRow(ends.front());
        // For "7" front and back are the same piece; "3-5" fills rows 3, 4 and 5.
        const auto last = ParseRow(ends.back());
        if (!first || !last) {
            Log::Error("{}: \"{}\" is not a row number", path_, line.id);
            continue;
        }
        for (int row = *first; row <= *last; ++row) texts[row] = line.texts;
    }
    return texts;
}

const std::string& TextTable::Cell(int row, int language) const {
    // Static, because Cell returns a reference.
    static const std::string kNone;
    const auto found = Loaded().find(row);
    if (found != Loaded().end() && language >= 0 && language < kLanguageCount) return found->second[language];
    Log::Warning("{} has no text {} in language {}", path_, row, language);
    return kNone;
}
