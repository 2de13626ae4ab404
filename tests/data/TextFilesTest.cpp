// Checks on everything under assets/texts/, for the slips that a translator can make.

#include <gtest/gtest.h>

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
