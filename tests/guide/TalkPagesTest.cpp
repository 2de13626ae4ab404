// The guide's talks as the files hold them: the pages that each talk has in each language, her faces, and whether
// every page can be read in its box.

#include <gtest/gtest.h>

#include <map>

#include "data/ids/GuideId.h"
#include "data/text/TextSheet.h"
#include "guide/GuideTexts.h"
#include "guide/TalkLook.h"
#include "platform/ui/TextLayout.h"
#include "state/GlobalParam.h"

namespace {

constexpr int kJapanese = 0;

// Of every talk: its faces page by page, where 9 stands for "keep" and 8 for "plain".
const std::map<int, std::string> kFaces = {
    {0, "8088843880"},
    {1, "99999"},
    {2, "99999"},
    {3, "0883088"},
    {4, "883488"},
    {5, "88080"},
    {6, "088808"},
    {7, "858"},
    {8, "999999"},
    {9, "999"},
    {10, "9999"},
    {11, "999999"},
    {12, "028088"},
    {13, "8880"},
    {14, "44344343000041143110"},
    {15, "80824834438081"},
    {16, "828804480"},
    {17, "00000000000000000"},
    {18, "99999999"},
    {19, "410828088280"},
    {20, "08880838"},
    {21, "880"},
    {22, "882080"},
    {23, "999"},
    {24, "999999"},
    {25, "838880"},
    {26, "0880"},
    {27, "88208"},
    {28, "999999"},
    {29, "9999"},
    {30, "808840"},
    {31, "999"},
    {33, "088"},
    {34, "08088"},
    {35, "088"},
    {36, "99999999"},
    {37, "43880"},
    {38, "9999"},
    {39, "0803084308"},
    {40, "28180"},
};

char Code(int face) {
    return face == GuideTexts::kKeepFace ? '9' : face == GuideTexts::kPlainFace ? '8' : static_cast<char>('0' + face);
}

std::map<int, std::string> FacesByTalk(const GuideTexts::Pages& pages) {
    std::map<int, std::string> faces;
    int last = -1;
    for (const GuideTexts::Page& page : pages) {
        EXPECT_GE(page.subject, last) << "talk " << page.subject << " is out of order";
        EXPECT_TRUE(page.subject == last || !faces.contains(page.subject)) << "talk " << page.subject << " is split";
        faces[page.subject] += Code(page.face);
        last = page.subject;
    }
    return faces;
}

TEST(TalkPages, EveryLanguageHasThePagesAndFacesOfEachTalk) {
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(kLanguageCodes[language]);
        std::map<int, std::string> expected = kFaces;
        if (language == kJapanese) {
            // Japanese tells the slot in one page fewer, and alone explains the enemy's break.
            expected[GuideId::SlotStarted] = "999";
            expected[GuideId::EnemyBreak] = "99999999";
        }
        EXPECT_EQ(FacesByTalk(GuideTexts::TalkPages(language)), expected);
    }
}

TEST(TalkPages, TheBattleTalksHaveTitlesAndTheLastTwoNone) {
    GlobalParam::langage = LanguageIndex::Korean;
    for (const int talk : {GuideId::BattleBasics, GuideId::Skills, GuideId::EnemyBreak, GuideId::DemoStart}) {
        EXPECT_NE(GuideTexts::TalkTitle(talk), "") << talk;
    }
    EXPECT_EQ(GuideTexts::TalkTitle(GuideId::DemoEnd), "");
    EXPECT_EQ(GuideTexts::TalkTitle(GuideId::LastArenaRank), "");
}

// Body text stays at 36 or more, as everywhere else.
TEST(TalkPages, EveryPageFitsItsBoxAtAReadableSize) {
    constexpr float kSmallestReadable = 36;
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const GuideTexts::Page& page : GuideTexts::TalkPages(language)) {
            for (const bool inBattle : {false, true}) {
                const auto layout = ui::TextLayout::Of(page.text, TalkLook::Words(inBattle), TalkLook::kTextBox);
                EXPECT_TRUE(layout.fits && layout.size >= kSmallestReadable)
                    << kLanguageCodes[language] << ", talk " << page.subject << " at " << layout.size << ": "
                    << page.text;
            }
        }
    }
}

}  // namespace
