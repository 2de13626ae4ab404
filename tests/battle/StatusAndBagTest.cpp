/*
 * Checks how status effects land and how a run's finds are kept, by calling the skill and battle
 * controllers of a staged fight directly. For a status, the number of turns left in the global
 * table and the mark on the fighter are separate things, so tests look at both or at the mark
 * alone. For finds, the count of the run and the list of what was kept must move together. Chances
 * are made certain by scripting the random draws in the order in which the code asks for them.
 */
#include "battle/CombatScene.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/Status.h"
#include "state/records/Inventory.h"

namespace {

using GP = GlobalParam;

class Statuses : public CombatScene {};

TEST_F(Statuses, TheLeaderLowersTheEnemysChanceAndResistanceShrugsItOff) {
    GP::leaderSkillParam[LeaderSkillType::StatusGuard] = 50;  // 60 % becomes 30 %
    // Resistance is kept by unit, not by slot, hence the lookup through kParty.
    GP::orbAbirty[kParty[4]][OrbEffect::StatusResist] = 100;
    // Each unit rolls for the chance, and then, if hit, against its resistance.
    Random::Script({29, 0, 30, 29, 99, 30, 29, 99});
    Skills().DoJyoutaiijyou(false, Status::Poison, 3, 60);
    // A draw must be below the chance to hit. Slots 1 and 3 draw 30 against 30, miss and use no
    // second draw. Slots 0 and 2 are hit and have no resistance, so even a 0 does not save them.
    // Slot 4 is hit too, but its 99 is below 100 and it resists.
    const bool expected[] = {true, false, true, false, false};
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        EXPECT_EQ(GP::jyoutaiijyou[slot][Status::Poison] > 0, expected[slot]) << slot;
        EXPECT_EQ(Marks(slot).IsShown(Status::Poison), expected[slot]) << slot;
    }
}

TEST_F(Statuses, ThePartysStatusesAlwaysLandOnTheEnemyAndReplaceWhatIsLeft) {
    GP::jyoutaiijyou[GP::kEnemySlot][Status::Seal] = 9;
    // The chance is 0 and the status still lands. The 9 left becomes 2: neither the longer time
    // nor the sum of 11 is kept.
    Skills().DoJyoutaiijyou(true, Status::Seal, 2, 0);
    EXPECT_EQ(GP::jyoutaiijyou[GP::kEnemySlot][Status::Seal], 2);
    EXPECT_TRUE(Marks(GP::kEnemySlot).IsShown(Status::Seal));
}

TEST_F(Statuses, AFreezeShowsOnlyOnAnEnemyThatStandsThere) {
    Battle().instanceEnemyObj = nullptr;
    Skills().JuoutaiijyouMarkConrooler(GP::kEnemySlot, Status::Freeze, true);
    EXPECT_FALSE(Marks(GP::kEnemySlot).IsShown(Status::Freeze));
    Battle().instanceEnemyObj = GameObject::Create("Enemy");
    Skills().JuoutaiijyouMarkConrooler(GP::kEnemySlot, Status::Freeze, true);
    EXPECT_TRUE(Marks(GP::kEnemySlot).IsShown(Status::Freeze));
    Battle().instanceEnemyObj = nullptr;
    // Taking the mark away needs no enemy, so it cannot outlast one that is already gone.
    Skills().JuoutaiijyouMarkConrooler(GP::kEnemySlot, Status::Freeze, false);
    EXPECT_FALSE(Marks(GP::kEnemySlot).IsShown(Status::Freeze));
}

class RunBag : public CombatScene {};

TEST_F(RunBag, FindsThatWouldNotFitAreShownButNotKept) {
    GetState::getMaterialDataList.clear();  // the bag outlives scenes, and so earlier tests
    GP::haveMaxItemNum = 300;
    GP::haveItemNum = 298;
    // With 298 owned and 1 found there is room for one more, which makes 300. The next would be
    // the 301st, so neither the count nor the list changes.
    GP::getItemCount = 1;
    Battle().GetItem(0, kNone, kNone);
    EXPECT_EQ(GP::getItemCount, 2);
    EXPECT_EQ(GetState::getMaterialDataList.size(), 1u);
    Battle().GetItem(0, kNone, kNone);
    EXPECT_EQ(GP::getItemCount, 2);
    EXPECT_EQ(GetState::getMaterialDataList.size(), 1u);

    Battle().GetKyouaItem();
    // The stone is kept although the bag is full, so the limit does not apply to it. The size is
    // asserted because back() needs a list that is not empty.
    ASSERT_EQ(GetState::getMaterialDataList.size(), 2u);
    EXPECT_TRUE(GetState::getMaterialDataList.back().IsStone());
    EXPECT_EQ(GetState::getMaterialDataList.back().dataIndex, 2);
    GetState::getMaterialDataList.clear();
}

}  // namespace
