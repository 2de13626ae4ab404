// Checks on everything under assets/texts/, for the slips that a translator can make.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "data/GameData.h"
#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/ids/MaterialKind.h"
#include "data/text/TextTables.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"

namespace {

constexpr int kEnglish = 1;

// One line of a text file as it is written: no fallback to English hides an empty cell.
struct Entry {
    std::string file;
    std::string id;
    TextSheet::Translations texts;

    std::string Where(int language) const { return fmt::format("{}, {} ({})", file, id, kLanguageCodes[language]); }
};

// The languages are the last five columns; a file may have other columns before them.
void ReadEntries(const std::string& file, char separator, std::vector<Entry>& entries) {
    const std::string content = Resources::ReadText(file).value();
    const auto lines = TextSheet::Split(content, '\n');
    const auto header = TextSheet::Split(lines.front(), separator);
    ASSERT_GT(std::ssize(header), kLanguageCount) << file;
    ASSERT_TRUE(std::equal(kLanguageCodes.rbegin(), kLanguageCodes.rend(), header.rbegin())) << file;
    for (size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].empty()) continue;
        const auto cells = TextSheet::Split(lines[line], separator);
        ASSERT_EQ(cells.size(), header.size()) << file << ", line " << line + 1;
        Entry& entry = entries.emplace_back(Entry{file, std::string(cells.front()), {}});
        std::copy(cells.end() - kLanguageCount, cells.end(), entry.texts.begin());
    }
}

std::vector<Entry> AllEntries() {
    std::vector<Entry> entries;
    for (const std::string& file : Resources::List("texts")) {
        if (file.ends_with(".tsv")) ReadEntries(file, '\t', entries);
        if (file.ends_with(".csv")) ReadEntries(file, ',', entries);
    }
    EXPECT_FALSE(entries.empty());
    return entries;
}

std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

// Running text may stress different words in each language; labels may not.
bool MustShareColours(const Entry& entry) {
    const bool stressedInJapaneseOnly = entry.id == "253";
    return entry.file == "texts/ui.tsv" ? !stressedInJapaneseOnly : entry.file.starts_with("texts/labels/");
}

TEST(TextFiles, EveryCellIsFilledAndMarkedUpLikeTheEnglishOne) {
    const std::regex placeholder(R"(\{\w+\})");
    const std::regex colour("<color=#[0-9a-f]{6}>");
    const std::regex colouredStretch("<color=#[0-9a-f]{6}>[^<]*</color>");
    const std::regex anyTag("</?color");
    for (const Entry& entry : AllEntries()) {
        const std::string& english = entry.texts[kEnglish];
        for (int language = 0; language < kLanguageCount; ++language) {
            SCOPED_TRACE(entry.Where(language));
            const std::string& text = entry.texts[language];
            EXPECT_NE(text, "");
            EXPECT_EQ(Matches(text, placeholder), Matches(english, placeholder));
            EXPECT_FALSE(std::regex_search(std::regex_replace(text, colouredStretch, ""), anyTag)) << text;
            if (MustShareColours(entry)) {
                EXPECT_EQ(Matches(text, colour), Matches(english, colour));
            }
        }
    }
}

// The spoken lines are plain words: line feeds are their only markup.
bool IsSpokenLine(const Entry& entry) {
    return entry.file.starts_with("texts/lines/");
}

TEST(TextFiles, SpokenLinesHoldNoMarkup) {
    const std::regex markup(R"(\{\w+\}|</?color)");
    for (const Entry& entry : AllEntries()) {
        if (!IsSpokenLine(entry)) continue;
        for (int language = 0; language < kLanguageCount; ++language) {
            EXPECT_FALSE(std::regex_search(entry.texts[language], markup)) << entry.Where(language);
        }
    }
}

enum class Script { Latin, Kana, Han, Hangul, Other };

Script ScriptOf(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    if (within(U'a', U'z') || within(U'A', U'Z')) return Script::Latin;
    // The middle dot separates words in Chinese too.
    if (within(0x3041, 0x309f) || within(0x30a0, 0x30fa) || within(0x30fc, 0x30ff) || within(0xff66, 0xff9d)) {
        return Script::Kana;
    }
    if (within(0x3400, 0x4dbf) || within(0x4e00, 0x9fff) || within(0xf900, 0xfaff)) return Script::Han;
    if (within(0xac00, 0xd7a3) || within(0x1100, 0x11ff) || within(0x3130, 0x318f)) return Script::Hangul;
    return Script::Other;
}

// The scripts that a language writes its words in, and those that may not occur in it at all.
struct ScriptRule {
    std::set<Script> own;
    std::set<Script> foreign;
};

const ScriptRule kScriptRules[kLanguageCount] = {
    {{Script::Kana, Script::Han}, {Script::Hangul}},
    {{Script::Latin}, {Script::Kana, Script::Han, Script::Hangul}},
    {{Script::Hangul}, {Script::Kana, Script::Han}},
    {{Script::Han}, {Script::Kana, Script::Hangul}},
    {{Script::Latin}, {Script::Kana, Script::Han, Script::Hangul}},
};

// Button captions that stay in Latin letters in every language but Japanese.
bool IsLatinEverywhere(const Entry& entry) {
    return entry.file == "texts/ui.tsv" && (entry.id == "241" || entry.id == "242");
}

// Catches a cell left in English, or pasted into the wrong column.
TEST(TextFiles, EachLanguageIsWrittenInItsOwnScript) {
    const std::regex placeholder(R"(\{\w+\})");
    for (const Entry& entry : AllEntries()) {
        for (int language = 0; language < kLanguageCount; ++language) {
            std::set<Script> scripts;
            const std::string words = std::regex_replace(entry.texts[language], placeholder, "");
            for (const ui::Letter& letter : ui::ParseRichText(words)) scripts.insert(ScriptOf(letter.code));
            const ScriptRule& rule = kScriptRules[language];
            const bool hasOwn = std::ranges::any_of(rule.own, [&](Script s) { return scripts.contains(s); });
            const bool hasForeign = std::ranges::any_of(rule.foreign, [&](Script s) { return scripts.contains(s); });
            const bool latinStandIn = scripts.contains(Script::Latin) && !hasOwn && !IsLatinEverywhere(entry);
            EXPECT_FALSE(hasForeign || latinStandIn) << entry.Where(language) << ": " << entry.texts[language];
        }
    }
}

// English and Indonesian share words only where Indonesian really uses the English one: the names of
// people and places, loanwords, and the captions that stay in Latin letters in every language.
bool MaySayItInEnglish(const Entry& entry) {
    static const std::set<std::string> kSharedWords{
        "Arena", "AUTO SHOT", "AUTO SKILL", "BREAK!",      "Dungeon",    "Gear",  "Guild",
        "Level", "Nerezza",   "Normal",     "Set {value}", "Skill Link", "Torva",
    };
    const std::string& english = entry.texts[kEnglish];
    const bool hasWords =
        std::ranges::any_of(english, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    // Coined names are not translated.
    return entry.file.starts_with("texts/names/") || !hasWords || kSharedWords.contains(english);
}

TEST(TextFiles, IndonesianIsNotEnglishLeftStanding) {
    constexpr int kIndonesian = 4;
    for (const Entry& entry : AllEntries()) {
        // "-" stands for a page that this language leaves out, as one guide's talk is Japanese only.
        if (MaySayItInEnglish(entry)) continue;
        EXPECT_NE(entry.texts[kIndonesian], entry.texts[kEnglish]) << entry.Where(kIndonesian);
    }
}

TEST(TextFiles, TheFontHasEveryLetter) {
    for (const Entry& entry : AllEntries()) {
        for (int language = 0; language < kLanguageCount; ++language) {
            for (const ui::Letter& letter : ui::ParseRichText(entry.texts[language])) {
                EXPECT_TRUE(ui::Font::HasGlyph(letter.code))
                    << fmt::format("{}: U+{:04X}", entry.Where(language), static_cast<uint32_t>(letter.code));
            }
        }
    }
}

// All label files are read into one set, where a second use of a key would lose a text.
TEST(TextFiles, NoLabelKeyIsUsedTwice) {
    std::map<std::string, Entry> labels;
    for (const Entry& entry : AllEntries()) {
        if (!entry.file.starts_with("texts/labels/")) continue;
        const auto [first, isNew] = labels.emplace(entry.id, entry);
        EXPECT_TRUE(isNew) << entry.id << " is in " << first->second.file << " and in " << entry.file;
    }
}

// Rows of the UI table that no screen shows; they keep their ids.
bool IsUnusedUiRow(int row) {
    const auto within = [row](int first, int last) { return row >= first && row <= last; };
    return row == 162 || within(197, 225) || within(228, 238) || row == 256 || within(296, 299) || row == 301;
}

TEST(UiTable, HoldsEveryRowThatTheScreensShow) {
    constexpr int kRows = 306;
    const TextTable& table = LoacaraizeButtonText::LocaraizeTextData;
    EXPECT_EQ(table.Rows(), kRows);
    for (int row = 0; row < kRows; ++row) EXPECT_TRUE(IsUnusedUiRow(row) || table.Has(row)) << row;
}

// Two languages write a row alike only where they use the same word for it.
TEST(UiTable, NoLanguageCopiesAnother) {
    constexpr int kJapanese = 0, kChinese = 3, kIndonesian = 4;
    const std::set<std::string> sameHanWord{"5",   "6",   "46",  "48",  "62",  "68",  "81",  "82", "92",
                                            "106", "128", "140", "147", "260", "261", "294", "300"};
    const std::set<std::string> sameLatinWord{"69", "71", "137", "251", "269", "283"};
    const std::set<std::string> latinEverywhereButJapanese{"241", "242"};
    for (const Entry& entry : AllEntries()) {
        if (entry.file != "texts/ui.tsv") continue;
        for (int one = 0; one < kLanguageCount; ++one) {
            for (int other = one + 1; other < kLanguageCount; ++other) {
                if (entry.texts[one] != entry.texts[other]) continue;
                const bool hanWord = one == kJapanese && other == kChinese && sameHanWord.contains(entry.id);
                const bool latinWord = one == kEnglish && other == kIndonesian && sameLatinWord.contains(entry.id);
                const bool caption = one != kJapanese && latinEverywhereButJapanese.contains(entry.id);
                EXPECT_TRUE(hanWord || latinWord || caption)
                    << entry.id << ": " << kLanguageCodes[one] << " and " << kLanguageCodes[other] << " both say "
                    << entry.texts[one];
            }
        }
    }
}

TEST(TextTables, EveryRowOfAMasterTableHasItsText) {
    const std::pair<const TextTable*, int> tables[] = {
        {&PlayerData::UnitName, PlayerData::UnitDatas.Rows()},
        {&TextData::UnitHomeTextData, PlayerData::UnitDatas.Rows()},
        {&TextData::UnitCutInTextData, PlayerData::UnitDatas.Rows()},
        {&PlayerData::SkillName, PlayerData::SkillDatas.Rows()},
        {&PlayerData::LeaderSkillName, PlayerData::LeaderSkillDatas.Rows()},
        {&ItemData::ItemName, ItemData::ItemDatas.Rows()},
        {&ItemData::OrbName, ItemData::OrbDatas.Rows()},
        {&GameData::objectName, GameData::CoinData.Rows()},
        {&GameData::charengeDungeonName, GameData::CharangeDungeonData.Rows()},
        {&GameData::GiaName, GameData::GiarData.Rows()},
        {&GameData::SozaiName, MaterialKind::Count},
    };
    for (const auto& [table, rows] : tables) {
        SCOPED_TRACE((*table)[0][kEnglish]);
        EXPECT_EQ(table->Rows(), rows);
        for (int row = 0; row < rows; ++row) EXPECT_TRUE(table->Has(row)) << row;
    }
}

TEST(TextTables, AMissingTextIsEmptyAndWarnedOf) {
    const int warnings = Log::Count(Log::Level::Warning);
    EXPECT_EQ(PlayerData::UnitName[PlayerData::kUnitCount][kEnglish], "");
    EXPECT_EQ(PlayerData::UnitName[-1][kEnglish], "");
    EXPECT_EQ(PlayerData::UnitName[0][kLanguageCount], "");
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings + 3);
}

TEST(TextSheet, ReadsLineFeedsWindowsLineEndsAndUntranslatedCells) {
    const auto lines = TextSheet::Parse("id\tja\ten\tko\tzh\tid\r\n\r\nyes\tはい\tOh,\\nyes\t\t是\r\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].id, "yes");
    EXPECT_EQ(lines[0].texts, (TextSheet::Translations{"はい", "Oh,\nyes", "Oh,\nyes", "是", "Oh,\nyes"}));
}

}  // namespace
