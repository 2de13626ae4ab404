/*
 * Reads the guide's tab-separated page files into one list of pages for each language and answers
 * lookups by row. Talks and Help parse their file on first use and keep the result, so the
 * references handed out stay valid. Rows are positions in one language's list, and FirstPage and
 * IsPageOf let a caller step through a subject without knowing its length.
 */
#include "guide/GuideTexts.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "data/Table.h"
#include "data/text/TextSheet.h"
#include "data/text/TextTable.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "state/text/LocaraizeText.h"

namespace GuideTexts {
namespace {

using AllLanguages = std::array<Pages, kLanguageCount>;

const TextTable kTalkTitles{"texts/guide/talk_titles.tsv"};
const TextTable kHelpTitles{"texts/guide/help_titles.tsv"};

// A bad cell is logged but still gives a value: "12a" gives 12, and "abc" or an empty cell gives
// 0.
int Number(std::string_view cell, std::string_view file) {
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size()) Log::Error("{}: \"{}\" is not a number", file, cell);
    return value;
}

// What a page file holds between the subject and the languages.
enum class Extra { Face, Picture };

// Each line: the subject, the extra column, then a page in each language.
AllLanguages Read(std::string_view file, Extra extra) {
    const std::string content = Resources::ReadText(file).value_or("");
    if (content.empty()) Log::Error("The text file {} is missing", file);
    constexpr size_t columns = 2 + kLanguageCount;
    AllLanguages pages;
    const auto lines = TextSheet::Split(content, '\n');
    // Starts at 1 because the first line is the header. A missing file therefore gives empty
    // lists, and every subject counts as having no page.
    for (size_t line = 1; line < lines.size(); ++line) {
        std::string_view text = lines[line];
        if (text.ends_with('\r')) text.remove_suffix(1);
        if (text.empty()) continue;
        const auto cells = TextSheet::Split(text, '\t');
        if (cells.size() != columns) {
            Log::Error("{}, line {}: {} cells where {} belong", file, line + 1, cells.size(), columns);
            continue;
        }
        const int subject = Number(cells[0], file);
        const int face = extra == Extra::Face ? Number(cells[1], file) : kKeepFace;
        const std::string picture(extra == Extra::Picture && cells[1] != kNoPage ? cells[1] : "");
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::string_view cell = cells[columns - kLanguageCount + language];
            // Skipping the page shifts the later rows of this language only, so a row found in one
            // language may be another page in the next.
            if (cell == kNoPage) continue;
            // A page cannot hold a real line break, which would end its line in the file, so the
            // two characters \n stand for one.
            pages[language].push_back({TextSheet::ReplaceAll(cell, "\\n", "\n"), subject, face, picture});
        }
    }
    return pages;
}

const AllLanguages& Talks() {
    static const AllLanguages kPages = Read("texts/guide/talks.tsv", Extra::Face);
    return kPages;
}

const AllLanguages& Help() {
    static const AllLanguages kPages = Read("texts/guide/help.tsv", Extra::Picture);
    return kPages;
}

}  // namespace

// With subjects 3, 3, 5 in the list, subject 5 gives row 2 and subject 4 gives kNone.
int FirstPage(const Pages& pages, int subject) {
    const auto first = std::ranges::find(pages, subject, &Page::subject);
    return first == pages.end() ? kNone : static_cast<int>(first - pages.begin());
}

bool IsPageOf(const Pages& pages, int row, int subject) {
    // The range is tested before the index is used, so callers may ask about the row before the
    // first page or after the last, as the guide does to choose its buttons.
    return row >= 0 && row < std::ssize(pages) && pages[static_cast<size_t>(row)].subject == subject;
}

const Pages& TalkPages(int language) {
    // at() throws for a language outside the array.
    return Talks().at(language);
}
const Pages& HelpPages(int language) {
    return Help().at(language);
}
const Pages& TalkPages() {
    // The language is read on each call, so a row kept from before a change of language has to be
    // looked up again.
    return TalkPages(LocaraizeText::Language());
}
const Pages& HelpPages() {
    return HelpPages(LocaraizeText::Language());
}

const std::string& TalkTitle(int talk) {
    // Static because the function returns a reference. Inside this function it hides the kNone
    // that FirstPage returns.
    static const std::string kNone;
    return kTalkTitles.Has(talk) ? LocaraizeText::Pick(kTalkTitles, talk) : kNone;
}

const std::string& HelpTitle(int topic) {
    return LocaraizeText::Pick(kHelpTitles, topic);
}

}  // namespace GuideTexts
