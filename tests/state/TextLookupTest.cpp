/*
 * Checks the two sources of game text: built-in texts chosen by the current language, and
 * templates imported from CSV and looked up by table, key and language. A failed lookup gives a
 * fallback or a visible marker.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "state/GlobalParam.h"
#include "state/text/LocalizedTemplateDB.h"
#include "state/text/LocaraizeText.h"

namespace {

using namespace LocaraizeText;

TEST(TextLookup, FollowsTheLanguageAtEachCall) {
    GlobalParam::langage = LanguageIndex::English;
    EXPECT_EQ(UnitName(0), "Sentinel Fein");
    GlobalParam::langage = LanguageIndex::Korean;
    EXPECT_EQ(UnitName(0), "감시병 파인");
    GlobalParam::langage = LanguageIndex::TraditionalChinese;
    EXPECT_EQ(Ui(UiText::Settings), "設定");
    // An index outside the known languages falls back to English.
    for (const int unknown : {-1, 5}) {
        GlobalParam::langage = unknown;
        EXPECT_EQ(Ui(UiText::Settings), "Settings");
    }
}

TEST(TextLookup, FillsWhicheverPlaceholderTheRowHas) {
    GlobalParam::langage = LanguageIndex::English;
    EXPECT_EQ(Ui(UiText::Floor, 12), "Floor 12");
    EXPECT_EQ(Ui(UiText::Floor, "???"), "Floor ???");
    EXPECT_EQ(Ui(UiText::LevelWasReset, "Fein"), "Fein's\nlevel has been reset.");
    EXPECT_EQ(Ui(UiText::ConfirmSellAll, Colored(Ui(UiText::Weapon), "ffcc00")),
              "Sell all unprotected <color=#ffcc00>Weapon</color>?");
    // This row has no placeholder, so the argument is ignored.
    EXPECT_EQ(Ui(UiText::GearLocked, 3), "The gear is not unlocked yet.");
}

TEST(TextLookup, AnUnknownLabelIsEmptyAndWarnedOf) {
    const int warnings = Log::Count(Log::Level::Warning);
    EXPECT_EQ(Label("no such label"), "");
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings + 1);
}

TEST(Templates, FollowTheFileFormat) {
    // The blank first line is skipped, column names are trimmed and matched without regard to
    // case, and cells past the header are dropped. The second "short" row replaces only the cell
    // it has, so "first" survives. Keys keep their spaces.
    LocalizedTemplateDB::ImportCsv("test",
                                   " \r\n"
                                   "key, JA , En ,ko\r\n"
                                   "full,あ,a@ \"b\"\\r,가,beyond the header\r\n"
                                   "short,い,first\n"
                                   "short,う\n"
                                   "spaced ,え,e\n");
    const struct {
        const char *id, *language, *text;
    } cases[] = {
        {"full", "ja", "あ"},  {"full", "en", "a@ \"b\""}, {"full", "ko", "가"},   {"full", "zh", "a@ \"b\""},
        {"short", "ja", "う"}, {"short", "ko", "first"},   {"spaced ", "en", "e"}, {"spaced", "en", "???test:spaced"},
    };
    // Korean for "short" and the absent language zh both fall back to the English column.
    for (const auto& [id, language, text] : cases) {
        EXPECT_EQ(LocalizedTemplateDB::Get("test", id, language, {}), text) << id << " in " << language;
    }
    EXPECT_EQ(LocalizedTemplateDB::Get("missing", "12", "en", {}), "???missing:12");
}

TEST(Templates, FillFieldsInOrderAndLeaveUnknownOnes) {
    LocalizedTemplateDB::ImportCsv("fields", "key,en\n1,{a} {a} {c}");
    // The value of a brings in {b}, which the next field then fills; {c} has no value and stays as
    // written.
    EXPECT_EQ(LocalizedTemplateDB::Get("fields", "1", "en", {{"a", "<{b}>"}, {"b", "2"}, {"unused", "3"}}),
              "<2> <2> {c}");
}

}  // namespace
