/*
 * Checks rules of the battle's flow that can be asked of static functions without starting a
 * scene: which room is the boss's, which table row a floor uses, what dismantling pays, how bars
 * move and how damage is ranked. Inputs go in through GlobalParam and Prefs, which all tests
 * share, so the fixture clears both after each test. Where a case leans on a row of the game's
 * tables, it first asserts that row's value.
 */
#include <gtest/gtest.h>

#include "battle/flow/GameControoler.h"
#include "battle/flow/Rooms.h"
#include "battle/hud/GameView.h"
#include "battle/ranking/BattleStastuWindow.h"
#include "data/GameData.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"

namespace {

class RoomsTest : public testing::Test {
protected:
    // Without this, the arena flag set by one test would make the next one ask about arena rounds
    // instead of floors.
    void TearDown() override {
        GlobalParam::Reset();
        Prefs::DeleteAll();
    }
};

// Floor 2 of the tower has three ordinary rooms; the arena's rank 2 has one, two and two enemies in its rounds.
TEST_F(RoomsTest, OrdinaryRoomsLeadToTheBoss) {
    GlobalParam::langage = LanguageIndex::English;
    GlobalParam::areaID = 2;
    ASSERT_EQ(GameData::AreaData[2][AreaCol::Rooms], 3);
    // Rooms count from 0, so with three ordinary rooms the boss is at index 3. The label counts
    // the current room as remaining: 3 in room 0, 1 in room 2.
    const bool boss[] = {false, false, false, true};
    for (int room = 0; room < 4; ++room) EXPECT_EQ(Rooms::IsBossRoom(room), boss[room]) << room;
    EXPECT_EQ(Rooms::Label(0, false), "3 Remaining");
    EXPECT_EQ(Rooms::Label(2, false), "1 Remaining");
    EXPECT_EQ(Rooms::Label(3, true), "Boss Battle");

    GlobalParam::togijyouFlg = true;
    GlobalParam::togijyouRankID = 2;
    const int enemies[] = {1, 2, 2};
    for (int round = 0; round < 3; ++round) {
        GlobalParam::togijyouRoundNum = round;
        ASSERT_EQ(GameData::TogijyouData[2].At(ArenaCol::Rooms, round), enemies[round]);
        // In the arena the boss is the last enemy of the round, at index count - 1. A round with
        // one enemy therefore opens with its boss, while a round with two does not.
        EXPECT_TRUE(Rooms::IsBossRoom(enemies[round] - 1)) << round;
        EXPECT_EQ(Rooms::IsBossRoom(0), enemies[round] == 1) << round;
    }
}

TEST_F(RoomsTest, HighFloorsGoRoundTheTableWithoutItsFirstRows) {
    const int rows = GameData::AreaData.Rows();
    // Past the end of the table the row is the remainder, but at least 6: rows + 3 leaves 3 and
    // gives 6, rows + 7 leaves 7 and stays. Floor 0 keeps row 0, so the minimum is not applied to
    // low floors.
    const std::pair<int, int> cases[] = {{0, 0},    {99, 99},      {100, 100 % rows > 6 ? 100 % rows : 6},
                                         {rows, 6}, {rows + 3, 6}, {rows + 7, 7}};
    for (const auto& [floor, row] : cases) {
        GlobalParam::areaID = floor;
        EXPECT_EQ(GameControoler::GetAreaID(), row) << floor;
    }
}

// What a find dismantled on pick-up pays, by its rarity, with the setting at its highest: nothing above it.
// An accessory pays the blacksmith's accessory rate in magic stones, under its own setting. The pay is stored with the
// run's next snapshot.
TEST_F(RoomsTest, DismantlingOnPickUpPaysByRarity) {
    Prefs::SetInt(Key::AutoItemSellRearty, 3);
    // Indexed by rarity: 0 to 3 are within the setting of 3 and pay, 4 is above it and pays
    // nothing.
    const int paid[] = {5, 10, 15, 25, 0};
    for (int rarity = 0; rarity < std::ssize(paid); ++rarity) {
        // Clearing the stored count makes the value read below this rarity's pay alone and not a
        // running sum.
        Prefs::DeleteKey(Key::HaveBuildItem(4));
        GameControoler::AutoItemSell(rarity, false);
        Wallet::Store();
        EXPECT_EQ(Prefs::GetInt(Key::HaveBuildItem(4)), paid[rarity]) << rarity;
        EXPECT_EQ(Prefs::GetInt(Key::HaveBuildItem(5)), 0) << rarity;
    }
    Prefs::SetInt(Key::AutoItemSellRearty, 1);
    Prefs::DeleteKey(Key::HaveBuildItem(4));
    GameControoler::AutoItemSell(2, false);
    Wallet::Store();
    EXPECT_EQ(Prefs::GetInt(Key::HaveBuildItem(4)), 0);

    // The other setting is still 1 here, yet rarities 2 to 4 pay, so accessories follow only their
    // own.
    Prefs::SetInt(Key::AutoOrbSellRearty, 4);
    const int stones[] = {5, 10, 15, 25, 50, 0};
    for (int rarity = 0; rarity < std::ssize(stones); ++rarity) {
        Prefs::DeleteKey(Key::OrbGatyaPoint);
        GameControoler::AutoItemSell(rarity, true);
        Wallet::Store();
        EXPECT_EQ(Prefs::GetInt(Key::OrbGatyaPoint), stones[rarity]) << rarity;
    }
    EXPECT_EQ(Prefs::GetInt(Key::HaveBuildItem(4)), 0);
    EXPECT_EQ(Prefs::GetInt(Key::HaveBuildItem(5)), 0);
}

// The third argument is the longest step, in either direction. From 100 toward 90 the gap of 10 is
// shorter than 25, so the value stops at its target and does not overshoot.
TEST_F(RoomsTest, EnemyBarsRollTowardTheirValue) {
    EXPECT_EQ(GameView::MoveTowardsLong(100, 40, 25), 75);
    EXPECT_EQ(GameView::MoveTowardsLong(100, 90, 25), 90);
    EXPECT_EQ(GameView::MoveTowardsLong(0, 1000, 25), 25);
}

// Damage belongs to the unit in the same slot. Empty slots are left out, but a unit that dealt
// nothing keeps its place, so three entries remain.
TEST_F(RoomsTest, RankingPutsTheHardestHitterFirst) {
    GlobalParam::PartyUnitID = {4, 28, 14, kNone, kNone};
    GlobalParam::totalDamage = {500, 1500, 0, 0, 0};
    const auto ranking = BattleStastuWindow::BuildRanking();
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking[0].unitID, 28);
    EXPECT_EQ(ranking[1].unitID, 4);
    EXPECT_EQ(ranking[2].damage, 0);
}

}  // namespace
