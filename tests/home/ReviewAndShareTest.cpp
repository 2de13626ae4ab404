/*
 * Checks when the game asks for a store review and what sharing from the town does. The review
 * question is decided at start, so that test changes the cleared floor and restarts for each row.
 * The share tests look at the links the device was asked to open, at the gems paid and at the text
 * itself.
 */
#include <gtest/gtest.h>

#include "data/ids/MissionId.h"
#include "home/share/ShearButtonScript.h"
#include "platform/device/Device.h"
#include "platform/web/Web.h"
#include "state/Links.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class ReviewTest : public GameTest {};

TEST_F(ReviewTest, TheStoreIsAskedOnceAfterTheEighthFloorAndOnceMoreAfterTheFiftyFifth) {
    Saves::AfterTheTutorial();
    // Both flags must begin unset, whatever the prepared save holds, or the first row would prove
    // nothing.
    for (const auto flag : {Key::ReviewWindowFlg, Key::ReviewWindowFlg2}) Prefs::DeleteKey(flag);
    const struct {
        int floor;
        bool first, second;
    } entries[] = {{7, false, false}, {8, true, false}, {20, true, false}, {60, true, true}};
    game.Start();
    // The rows run on one save and the flags stay set, so the order matters: floor 8 sets the
    // first, 20 adds nothing, and 60 sets the second.
    for (const auto& [floor, first, second] : entries) {
        Prefs::SetInt(Key::LastClearArea, floor);
        KillAndRestart();
        EXPECT_EQ(Saved::Flag(Key::ReviewWindowFlg), first) << floor;
        EXPECT_EQ(Saved::Flag(Key::ReviewWindowFlg2), second) << floor;
    }
}

class ShareTest : public GameTest {};

TEST_F(ShareTest, TheHomeSharePostsOnceAndPaysOnce) {
    Saves::AfterTheTutorial();
    game.Start();
    game.Wait(0.5);
    // Empties the list of opened links, so that the count below covers only this test's presses.
    Device::TakeOpenedLinks();
    Press("ShearButtonScript.ShearButton", 0);
    // Presses again before any time is given to the game. The second press must neither open
    // another link nor pay again, hence one link and exactly 200 gems.
    game.Press("ShearButtonScript.ShearButton");
    game.Wait(1.5);
    const auto links = Device::TakeOpenedLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], Links::Get("postComposer") + Web::EscapeUrl(ShearButtonScript::ShareText()));
    EXPECT_EQ(GlobalParam::haveGem, 200);
    EXPECT_FALSE(CanPress("ShearButtonScript.ShearButton"));

    KillAndRestart();
    game.Wait(0.5);
    EXPECT_TRUE(CanPress("ShearButtonScript.ShearButton")) << "each visit to the town may share again";
}

TEST(ShareTextTest, InJapaneseItCountsTheUnitsRecruitedAndTheFloorsCleared) {
    Prefs::DeleteAll();
    Prefs::SetInt(Key::GiftMissonProgress(MissionId::Recruits), 12);
    // The recruits are shown as stored, 12 for 12, but the floors are shown one higher, so a
    // stored 4 reads as 5.
    Prefs::SetInt(Key::GiftMissonProgress(MissionId::Floors), 4);
    GlobalParam::langage = LanguageIndex::Japanese;
    const std::string text = ShearButtonScript::ShareText();
    EXPECT_NE(text.find("人数 12人"), std::string::npos) << text;
    EXPECT_NE(text.find("階数\u30005階"), std::string::npos) << text;
    GlobalParam::langage = LanguageIndex::Korean;
    // Korean gets the English sentence here; the counts are checked in Japanese only.
    EXPECT_TRUE(ShearButtonScript::ShareText().starts_with("I'm playing")) << ShearButtonScript::ShareText();
    GlobalParam::langage = LanguageIndex::English;
}

}  // namespace
