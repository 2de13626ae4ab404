#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/PlayerData.h"
#include "state/text/TemplateKey.h"

namespace {

// The description templates were written for exactly these skill shapes: a row that asks for another key has no
// words, and a key that no row asks for means a skill lost the variant it was written for.
TEST(SkillTemplates, TheSkillsAskForEveryWrittenTemplateAndNoOther) {
    const std::set<std::string> written = {
        "2",        "2_count",  "3",        "4",        "5",  "6",        "7",        "8",        "9",       "9_param",
        "10_2",     "11",       "12",       "14",       "15", "17",       "18",       "19_minus", "19_plus", "20_Time",
        "20_minus", "20_plus",  "21",       "21_minus", "23", "23_cure",  "25_minus", "25_plus",  "28_plus", "30",
        "31",       "32",       "33_minus", "34",       "35", "35_minus", "37",       "38",       "40",      "41",
        "42",       "42_minus", "43_minus", "44",       "45", "48",       "49",       "50",       "51",      "51_3",
        "51_4",     "51_5",     "51_6",     "51_7",     "52", "53",       "53_minus", "54",       "55",      "56",
        "57",       "58",       "59",       "60",       "61", "62",       "63"};
    std::set<std::string> asked;
    for (const auto& skill : PlayerData::SkillDatas) asked.insert(TemplateKey::OfSkill(skill));
    EXPECT_EQ(asked, written);
}

}  // namespace
