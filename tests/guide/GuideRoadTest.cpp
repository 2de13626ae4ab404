// A new player's first steps at home, led by the guide's talks and hands alone. The battles between them are stood in
// for by the marks that they leave in the save.

#include <gtest/gtest.h>

#include "data/ids/GuideId.h"
#include "guide/TyutorealControoler.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

constexpr std::string_view kNext = "TyutorealControoler.NextButton";
constexpr std::string_view kClose = "TyutorealControoler.OKButton";

class GuideRoadTest : public GameTest {
protected:
    static TyutorealControoler& Guide() { return *Hub().tyutorealControoler; }

    // Comes home again; returns the talk that greets the player there, or kNone.
    int ComeHome() {
        KillAndRestart();
        game.Wait(0.5);
        return Guide().IsOpen() ? Guide().NowID() : kNone;
    }

    void ReadToTheEnd() {
        while (CanPress(kNext)) Press(kNext, 0.05);
        Press(kClose, 1.2);
        EXPECT_FALSE(Guide().IsOpen());
    }
};

TEST_F(GuideRoadTest, FromTheStoryToTheFirstRecruitInThePartyEachTalkComesOnce) {
    GetState::GameDataInstance();
    EXPECT_EQ(ComeHome(), GuideId::Welcome);
    ReadToTheEnd();
    EXPECT_TRUE(Guide().IsHandShown(HomeHand::DungeonButton));
    EXPECT_EQ(ComeHome(), kNone) << "the welcome came twice";

    Saved::SetFlag(Key::DemoEndFlg);  // the veterans have fought
    Saved::SetFlag(Key::TrainingTyutorealFlg(GuideId::DemoStart));
    EXPECT_EQ(ComeHome(), GuideId::DemoEnd);
    ReadToTheEnd();
    EXPECT_TRUE(Guide().IsHandShown(HomeHand::DungeonButton));

    Saved::SetFlag(Key::TrainingTyutorealFlg(GuideId::BattleBasics));  // floor 1 has been fought
    EXPECT_EQ(ComeHome(), GuideId::Town);
    ReadToTheEnd();
    EXPECT_EQ(ComeHome(), kNone);

    Press("HomeControoler.OpenGatyaWindow");
    EXPECT_EQ(Guide().NowID(), GuideId::Recruiting);
    ReadToTheEnd();
    Press("GatyaControoler.GatyaButton:1");
    ASSERT_TRUE(WaitUntil([this] { return CanPress("GatyaControoler.RezokuButton"); }, 20));
    Press("GatyaControoler.RezokuButton");
    Press("HomeControoler.CloseGatyaWindow");
    EXPECT_EQ(Guide().NowID(), GuideId::NewMember);
    ReadToTheEnd();
    EXPECT_TRUE(Guide().IsHandShown(HomeHand::PartyButton));

    Press("HomeControoler.OpenUnitChangeWindow:0");
    EXPECT_EQ(Guide().NowID(), GuideId::Party);
    EXPECT_FALSE(Guide().IsHandShown(HomeHand::PartyButton));
    ReadToTheEnd();
    EXPECT_TRUE(CanPress("UnitListWindow.CloseWindow")) << "the party's talk closed the list it explains";
    for (const int talk :
         {GuideId::Welcome, GuideId::DemoEnd, GuideId::Town, GuideId::Recruiting, GuideId::NewMember, GuideId::Party}) {
        EXPECT_TRUE(Saved::GuideSeen(talk)) << talk;
    }
}

}  // namespace
