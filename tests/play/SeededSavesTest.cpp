// Far points of the game, each written into the save as a few keys: the game starts there, plays a room by taps and
// goes home again.
#include "Player.h"
#include "data/GameData.h"
#include "state/records/ItemRecord.h"
#include "support/Saves.h"

namespace {

class SeededSaves : public Player {
protected:
    // The next point of the game starts from a new save.
    static void StartOver() {
        Scene::Clear();
        GlobalParam::Reset();
        Prefs::DeleteAll();
    }

    void StartAtHome() {
        game.Start();
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Home"; }, 5));
        game.Wait(1);
        SettleAtHome();
    }

    // The room ends when it is won or the party falls; either way the player then leaves for home.
    Outcome PlayARoomAndGoHome(std::string_view where) {
        const Outcome outcome = PlayARoom();
        EXPECT_NE(outcome, Outcome::TimedOut) << where << ": the room never ended: " << Screen();
        EXPECT_NE(outcome, Outcome::Home) << where;
        LeaveForHome();
        EXPECT_EQ(Scene::Name(), "Home") << where << ": " << Screen();
        EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow")) << where << ": " << Screen();
        return outcome;
    }
};

TEST_F(SeededSaves, DeepFloorsOfTheTowerStartAndPlayARoom) {
    // Where a party of five at level 100 without gear still wins its first room.
    constexpr int kWithinReach = 50;
    for (const int floor : {kWithinReach, 171, 300}) {
        const std::string where = "floor " + std::to_string(floor);
        Saves::Veteran(floor - 2);  // the floor is the highest on offer, at the top of the list
        StartAtHome();
        StartTowerFloor(floor - 1);
        ASSERT_FALSE(HasFatalFailure()) << where;
        EXPECT_EQ(GlobalParam::areaID, floor - 1);
        const Outcome outcome = PlayARoomAndGoHome(where);
        if (floor <= kWithinReach) {
            EXPECT_EQ(outcome, Outcome::Stopped) << where;
        }
        StartOver();
    }
}

TEST_F(SeededSaves, TheLastArenaRankStartsAndPlaysARound) {
    const int lastRank = GameData::TogijyouData.Rows() - 1;
    Saves::Veteran(299);
    Prefs::SetInt(Key::ClearTogijyouRankID, lastRank - 1);
    StartAtHome();
    StartArena();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(GlobalParam::togijyouFlg);
    EXPECT_EQ(Prefs::GetInt(Key::TogijyouRankID), lastRank);
    PlayARoomAndGoHome("the arena");
}

TEST_F(SeededSaves, AFullBagTakesARoomOfFinds) {
    Saves::Veteran(8);
    const ItemRecord kinds[] = {{.ID = 4, .ATK = 120, .rearty = 3},
                                {.ID = 19, .ATK = 200, .rearty = 5},
                                {.ID = 57, .DEF = 40, .HP = 30, .rearty = 1}};
    for (int slot = 0; slot < GlobalParam::haveMaxItemNum; ++slot)
        Prefs::SetString(Key::ItemData(slot), kinds[slot % std::size(kinds)].ToText());
    StartAtHome();
    EXPECT_EQ(GlobalParam::haveItemNum, GlobalParam::haveMaxItemNum);
    StartTowerFloor(9);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PlayARoomAndGoHome("a full bag"), Outcome::Stopped) << "the room was lost, and nothing found";
    EXPECT_LE(GlobalParam::haveItemNum, GlobalParam::haveMaxItemNum);
}

TEST_F(SeededSaves, UnitsAtTheTopLevelCanGoNoHigherAndFight) {
    Saves::Veteran(249);
    StartAtHome();
    Press("HomeControoler.OpenUnitChangeWindow:1");
    ReadTalks();
    const int64_t gold = Saved::BigCount(Key::HaveGold);
    for (const int unit : {0, PlayerData::kUnitCount - 1}) {
        Press("UnitIcon.Button:" + std::to_string(unit));
        ReadTalks();
        EXPECT_TRUE(Shows("Lv.100")) << unit;
        Press("WeaponLevelUpWindow.DoLevelUp");
        EXPECT_TRUE(Shows("Level cap reached")) << unit;
        EXPECT_EQ(Saved::UnitLevel(unit), 99);
        Press("HomeControoler.CloseUnitDetealWindow");
    }
    EXPECT_EQ(Saved::BigCount(Key::HaveGold), gold);
    Press("UnitListWindow.CloseWindow");
    StartTowerFloor(249);
    ASSERT_FALSE(HasFatalFailure());
    PlayARoomAndGoHome("floor 250");
}

}  // namespace
