/*
 * Tests the missions in two layers: MissionRules alone, with progress and claims written straight
 * to the save, and then the mission window, where the same rules drive the badge and the claim
 * buttons. A mission's target depends on how often it has been claimed, so each claim moves the
 * goal on.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/ids/MissionId.h"
#include "home/missions/MissionRules.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class MissionRulesTest : public testing::Test {
protected:
    void SetUp() override { Prefs::DeleteAll(); }
};

TEST_F(MissionRulesTest, TheFloorMissionCountsFloorsClearedAndItsTargetGrowsWithEachClaim) {
    EXPECT_EQ(MissionRules::Progress(MissionId::Floors), 0);
    EXPECT_FALSE(MissionRules::CanClaim(MissionId::Floors));

    // Index 3 means four floors, since floors count from 0. With no key the progress has to be 0,
    // so the added one must not apply there.
    Prefs::SetInt(Key::GiftMissonProgress(MissionId::Floors), 3);  // the highest floor's index
    EXPECT_EQ(MissionRules::Progress(MissionId::Floors), 4);
    EXPECT_EQ(MissionRules::Target(MissionId::Floors, 0), 2);
    EXPECT_EQ(MissionRules::ReadyCount(), 1);
    // Progress 4 pays twice, for the targets 2 and 4. The third target lies beyond it, so claiming
    // ends there.
    MissionRules::Claim(MissionId::Floors);
    EXPECT_EQ(MissionRules::Target(MissionId::Floors, MissionRules::Claims(MissionId::Floors)), 4);
    MissionRules::Claim(MissionId::Floors);
    EXPECT_FALSE(MissionRules::CanClaim(MissionId::Floors));
    EXPECT_EQ(GlobalParam::haveGem, 200);
}

TEST_F(MissionRulesTest, BattlePowerHasTargetsOfItsOwnAndTheArenaPaysScoutTickets) {
    const int64_t targets[] = {500, 2000, 5000, 10000, 25000, 50000, 100000, 200000, 500000, 1000000, 2500000};
    for (int claims = 0; claims < std::ssize(targets); ++claims)
        EXPECT_EQ(MissionRules::Target(MissionId::BattlePower, claims), targets[claims]);
    Prefs::SetInt(Key::GiftMissonProgress(MissionId::BattlePower), 9'000'000);
    // Eleven claims use up all eleven targets. Progress far above the last one, 2,500,000, must
    // not allow a twelfth.
    Prefs::SetInt(Key::GiftMissonClear(MissionId::BattlePower), 11);
    EXPECT_TRUE(MissionRules::IsComplete(MissionId::BattlePower));
    EXPECT_FALSE(MissionRules::CanClaim(MissionId::BattlePower));

    Prefs::SetInt(Key::GiftMissonProgress(MissionId::ArenaRanks), 1);
    GlobalParam::haveGem = 0;
    MissionRules::Claim(MissionId::ArenaRanks);
    EXPECT_EQ(Prefs::GetInt(Key::ParkGatyaTcikets), 100);
    EXPECT_EQ(GlobalParam::haveGem, 0);
}

class MissionWindowTest : public GameTest {};

TEST_F(MissionWindowTest, TheBadgeCountsRewardsWaitingAndAClaimPaysAndRecountsIt) {
    Saves::AfterTheTutorial();
    Prefs::SetInt(Key::GiftMissonProgress(MissionId::Treasures), 30);
    Prefs::SetInt(Key::GiftMissonProgress(MissionId::Recruits), 3);
    game.Start();
    game.Wait(0.5);
    // Two missions have a reward waiting, and the badge shows that number.
    EXPECT_TRUE(Shows("2"));
    Press("HomeControoler.OpenMissonWindow");
    Press("MissionPlate.GetGiftButton");
    EXPECT_EQ(GlobalParam::haveGem, 50);
    EXPECT_EQ(Prefs::GetInt(Key::GiftMissonClear(MissionId::Treasures)), 1);
    // The button name carries no number, so this press reaches the mission that can still be
    // claimed. It pays 30 on top of the first 50, and then no claim is left.
    Press("MissionPlate.GetGiftButton");
    EXPECT_FALSE(CanPress("MissionPlate.GetGiftButton"));
    EXPECT_EQ(GlobalParam::haveGem, 80);
    Press("HomeControoler.CloseMissionWindow");
    EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow"));
}

}  // namespace
