/*
 * Follows a new player from an empty save through the opening story to the town, once by the skip
 * button and once by tapping through each line, and then checks the story's text in five
 * languages. The game tests start without preparing a save, which is what brings up the Event
 * scene. The language test needs no scene, because StoryLines::Opening answers for whatever
 * language GlobalParam::langage holds when it is called.
 */
#include <gtest/gtest.h>

#include "home/story/OpningControoler.h"
#include "home/story/StoryLines.h"
#include "state/Saved.h"
#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"

namespace {

class OpeningStoryTest : public GameTest {
protected:
    // Looks the object up anew on each call and dereferences it unchecked, so it may be called
    // only while the loaded scene has a "Story" object.
    OpningControoler& Story() { return *Scene::Find("Story")->Get<OpningControoler>(); }
};

TEST_F(OpeningStoryTest, AnEmptySaveGetsTheStarterSaveAndTheStoryWhichLeadsHome) {
    game.Start();
    game.Wait(1);
    EXPECT_EQ(Scene::Name(), "Event");
    EXPECT_TRUE(Saved::Flag(Key::GameDataInstance));
    EXPECT_TRUE(Saved::Flag(Key::DemoFlg));
    // The repairs have nothing to do in a new save, and are marked done.
    for (const auto marker : {Key::GiarPach, Key::DataPach_2, Key::LightPawoe_Patch})
        EXPECT_TRUE(Prefs::HasKey(marker));

    // The button is gone after the press, but the scene changes later: two seconds on it is still
    // Event, and Home has two more seconds to arrive.
    Press("OpningControoler.SkipButton", 2);
    EXPECT_FALSE(CanPress("OpningControoler.SkipButton"));
    EXPECT_EQ(Scene::Name(), "Event");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Home"; }, 2));
    // Home greets a new player with the guide's first talk.
    EXPECT_TRUE(WaitUntil([&] { return CanPress("TyutorealControoler.NextButton"); }, 1));
}

TEST_F(OpeningStoryTest, ALineAdvancesAtMostOnceInThreeSecondsAndTheLastTapEndsTheStory) {
    game.Start();
    game.Wait(2);
    Press("OpningControoler.DoClick");
    EXPECT_EQ(Story().LineShown(), 0) << "a tap before the first three seconds counted";

    ASSERT_TRUE(WaitUntil([&] { return CanPress("OpningControoler.DoClick") && Shows("Tap to continue"); }, 10));
    const size_t lines = StoryLines::Opening().size();
    EXPECT_EQ(lines, 9u);
    // The bound is inclusive because each line takes one tap: with nine lines the ninth tap brings
    // LineShown to 9 and ends the story, so HasEnded is still false before it.
    for (size_t line = 1; line <= lines; ++line) {
        EXPECT_FALSE(Story().HasEnded());
        Press("OpningControoler.DoClick");
        game.Press("OpningControoler.DoClick");
        EXPECT_EQ(Story().LineShown(), static_cast<int>(line));
        game.Wait(2.8);
    }
    EXPECT_TRUE(Story().HasEnded());
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Home"; }, 4));
}

TEST(StoryLinesTest, EachLanguageTellsTheWholeStoryWithTheTowerInItsOwnScript) {
    const struct {
        int language;
        size_t lines;
        const char* tower;
    } cases[] = {{LanguageIndex::Japanese, 8, "ヴェゾ"},
                 {LanguageIndex::English, 9, "Zozev id Udizar"},
                 {LanguageIndex::Korean, 8, "조브안"},
                 {LanguageIndex::TraditionalChinese, 9, "札茲"},
                 {LanguageIndex::Indonesian, 9, "Dovizo Duzizu"}};
    for (const auto& [language, count, tower] : cases) {
        GlobalParam::langage = language;
        const auto story = StoryLines::Opening();
        ASSERT_EQ(story.size(), count) << language;
        // One line with the tower's name is enough; the name is searched as UTF-8 bytes, so it
        // must match the table exactly.
        EXPECT_TRUE(std::ranges::any_of(story, [&](const auto& line) {
            return line.text.find(tower) != std::string::npos;
        })) << language;
        for (const auto picture : {StoryLines::Town, StoryLines::MonstersHall, StoryLines::Hoard}) {
            EXPECT_TRUE(std::ranges::any_of(story, [&](const auto& line) { return line.picture == picture; }))
                << language << " never shows picture " << picture;
        }
    }
    // The language is a global that outlives this test, so it is put back for those that run later
    // in the same process.
    GlobalParam::langage = LanguageIndex::English;
}

}  // namespace
