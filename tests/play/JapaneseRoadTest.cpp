// A new player in Japanese, from an empty save to the party screen, led by the guide's talks and hands alone.
#include <algorithm>
#include <ranges>

#include "Player.h"

namespace {

class JapaneseRoad : public Player {
protected:
    static constexpr double kWindowEasesIn = 2;

    JapaneseRoad() : Player(Driver::Options{.locale = "ja_JP"}) {}

    // Taps what the one shown hand points at, once the window under it has come in.
    void FollowTheHand(std::string_view expected) {
        WaitUntil([this] { return ShowsAHand(); }, kWindowEasesIn);
        const auto pointed = PointedAt();
        ASSERT_EQ(pointed, std::vector<std::string>{std::string(expected)}) << Screen();
        Press(pointed.front());
    }

    bool ShowsAHand() const { return !PointedAt().empty(); }
};

TEST_F(JapaneseRoad, FromTheStoryThroughTheDemoFloorOneAndTheFirstRecruitToTheParty) {
    game.Start();
    game.Wait(1);
    ASSERT_TRUE(Shows("スキップ")) << Screen();
    Press("OpningControoler.SkipButton");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Home"; }, 5));
    game.Wait(1);
    ReadTalks();
    FollowTheHand("HomeControoler.OpenDungeonSelectWindow");
    FollowTheHand("DungeonPlate.GameStartButton:0");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 5));
    ASSERT_EQ(PlayRun(), Outcome::Home) << "the demo ends at home by itself";
    game.Wait(1);
    ReadTalks();

    FollowTheHand("HomeControoler.OpenDungeonSelectWindow");
    FollowTheHand("DungeonPlate.GameStartButton:0");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 5));
    bool usedTheSkillShown = false;
    const Outcome floorOne = PlayRun(900, [&] {
        if (!usedTheSkillShown && ShowsAHand()) {
            FollowTheHand("CharaWindow.SkillButton:0");
            usedTheSkillShown = true;
        }
        return false;
    });
    ASSERT_EQ(floorOne, Outcome::Won) << Screen();
    EXPECT_TRUE(usedTheSkillShown) << "no hand showed the skill";
    ReturnHome();
    EXPECT_FALSE(ShowsAHand());

    // The guide asks for any of the buttons below; the guild is where a new player goes first.
    const int owned = OwnedUnits();
    Recruit();
    EXPECT_EQ(OwnedUnits(), owned + 1);
    FollowTheHand("HomeControoler.OpenUnitChangeWindow:0");
    ReadTalks();
    EXPECT_FALSE(ShowsAHand());
    EXPECT_TRUE(CanPress("UnitListWindow.CloseWindow"));
    ExpectAllTextsFit();

    // Each talk came once, in the order of the road; a battle may add one of its own between them.
    for (const int talk : talksRead)
        EXPECT_EQ(std::ranges::count(talksRead, talk), 1) << "talk " << talk << " came again";
    const std::vector<int> road{GuideId::Welcome,      GuideId::DemoStart, GuideId::DemoEnd,
                                GuideId::BattleBasics, GuideId::Skills,    GuideId::Town,
                                GuideId::Recruiting,   GuideId::NewMember, GuideId::Party};
    std::vector<int> onTheRoad;
    std::ranges::copy_if(talksRead, std::back_inserter(onTheRoad),
                         [&](int talk) { return std::ranges::find(road, talk) != road.end(); });
    EXPECT_EQ(onTheRoad, road);
}

}  // namespace
