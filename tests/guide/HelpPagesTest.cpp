// The help as its files hold it: the pages of each topic in each language, and whether they can be read.

#include <gtest/gtest.h>

#include <map>

#include "data/text/TextSheet.h"
#include "guide/GuideTexts.h"
#include "guide/help/HelpLook.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextLayout.h"

namespace {

// Checks the help texts straight from GuideTexts, without starting the game. One test counts the
// pages of each topic and compares them with a common table, adjusted for two languages; the other
// lays out each page in the help's own style and box and looks up its picture.
constexpr int kJapanese = 0;
constexpr int kEnglish = 1;
constexpr int kSkills = 1;
constexpr int kBurst = 11;

std::map<int, int> PageCounts(const GuideTexts::Pages& pages) {
    std::map<int, int> counts;
    int last = -1;
    for (const GuideTexts::Page& page : pages) {
        // Counts alone would hide a topic whose pages are torn apart: for subjects 0, 1, 0 the
        // last page fails here, because 0 has been counted but is no longer the latest.
        EXPECT_TRUE(page.subject == last || !counts.contains(page.subject)) << "topic " << page.subject << " is split";
        EXPECT_GE(page.subject, last);
        ++counts[page.subject];
        last = page.subject;
    }
    return counts;
}

TEST(HelpPages, EveryTopicHasItsPagesInEveryLanguage) {
    const std::map<int, int> common = {{0, 5},  {1, 6},  {2, 4},  {3, 5},  {4, 17}, {5, 3},  {6, 5},
                                       {7, 2},  {8, 2},  {9, 2},  {10, 4}, {11, 6}, {12, 3}, {13, 5},
                                       {14, 5}, {15, 3}, {16, 5}, {17, 3}, {18, 3}, {19, 8}, {20, 2}};
    for (int language = 0; language < kLanguageCount; ++language) {
        // A fresh copy for each language, so that the Japanese 8 or the English 7 doesn't carry
        // over into the next one.
        std::map<int, int> expected = common;
        // Japanese adds the enemy's skills to the skills, English opens the burst with a page of its own.
        if (language == kJapanese) expected[kSkills] = 8;
        if (language == kEnglish) expected[kBurst] = 7;
        EXPECT_EQ(PageCounts(GuideTexts::HelpPages(language)), expected) << kLanguageCodes[language];
    }
}

TEST(HelpPages, EveryPageFitsAtAReadableSizeAndItsPictureExists) {
    constexpr float kSmallestReadable = 40;
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const GuideTexts::Page& page : GuideTexts::HelpPages(language)) {
            const auto layout = ui::TextLayout::Of(page.text, HelpLook::kPage, HelpLook::kPageBox);
            // Fitting is not enough, as a long text could fit by being set too small to read.
            EXPECT_TRUE(layout.fits && layout.size >= kSmallestReadable)
                << kLanguageCodes[language] << ", topic " << page.subject << ": " << page.text;
            EXPECT_TRUE(page.picture.empty() || Sprite::Find(page.picture)) << page.picture;
        }
    }
    for (int topic = 0; topic < GuideTexts::kHelpTopics; ++topic) EXPECT_NE(GuideTexts::HelpTitle(topic), "");
}

}  // namespace
