/*
 * Checks the random generation of items and orbs by scripting the rolls, so that each outcome is
 * exact. Random::Script queues values that the generators consume in order, which means a change
 * in the number or order of rolls shifts the later results. The floor comes from the current mode,
 * scene or saved progress, and lastBuildListMissionID shows which one was used.
 */
#include "StarterSave.h"
#include "data/ItemData.h"
#include "data/ids/OrbEffect.h"
#include "platform/scene/Scene.h"
#include "state/loot/DataGenerate.h"
#include "state/loot/GetDoropItem.h"

namespace {

using Loot = StarterSave;
using namespace DataGenerate;
using namespace GetDoropItem;
using G = GlobalParam;

constexpr double kLevelAsItIs = 50;  // a level roll that shifts nothing

TEST_F(Loot, DropListsFollowTheCurves) {
    const struct {
        int mission, ordinary, gold;
    } cases[] = {{0, 3000, 3000}, {7, 7200, 7200}, {60, 7200, 7440}, {110'000, 3000, 3000}, {-3, 0, 0}};
    for (const auto& [mission, ordinary, gold] : cases) {
        GetBuildList(mission);
        EXPECT_EQ(maxPar, (std::array{ordinary, gold})) << mission;
    }
    // Floor -3 has a total weight of zero, so there is nothing to draw and the answer is -1.
    EXPECT_EQ(DropItemCheck(-3, true), -1);

    Random::Script({499, 500, 7439});
    EXPECT_EQ(DropItemCheck(0, false), 0);
    EXPECT_EQ(DropItemCheck(0, false), 19);
    // 7439 is the highest roll under the gold total of 7440, and lies beyond the ordinary total of
    // 7200.
    EXPECT_EQ(DropItemCheck(60, true), 93);
}

TEST_F(Loot, RollsChangeOutcomeAtTheirThresholds) {
    const struct {
        int (*roll)(int);
        int argument;
        int lowest;
        std::vector<double> thresholds;  // the first roll of each better outcome
    } cases[] = {{GetItemLevel, 5, 4, {15, 76, 92, 98}},
                 {GetRearty, 0, 0, {600, 826, 930, 986}},
                 {GetRearty, 1, 2, {500, 750}},
                 {GetOrbRearty, 0, 0, {600, 850, 950}},
                 {GetOrbRearty, 1, 0, {400, 700, 850, 950}},
                 {GetOrbRearty, 2, 3, {600, 900}},
                 {GetOrbRearty, 3, 4, {750}}};
    for (const auto& [roll, argument, lowest, thresholds] : cases) {
        int outcome = lowest;
        for (const double threshold : thresholds) {
            // Each threshold is tried from both sides. For GetItemLevel(5), 14 gives 4 and 15
            // gives 5; the raised outcome is then what the roll just below 76 must still give.
            Random::Script({threshold - 1, threshold});
            EXPECT_EQ(roll(argument), outcome) << threshold;
            EXPECT_EQ(roll(argument), ++outcome) << threshold;
        }
    }
    Random::Script({0});
    // A roll of 0 takes one level off, as 5 became 4 above, but the level may not fall below zero.
    EXPECT_EQ(GetItemLevel(0), 0);
}

TEST_F(Loot, AnItemIsRolledFromItsFloor) {
    G::areaID = 15;
    // The rolls serve level, rarity and value in that order. Floor 15 gives level 5, and 900 lies
    // between the rarity thresholds 826 and 930, hence rarity 2.
    Random::Script({kLevelAsItIs, 900, 0.9});
    EXPECT_EQ(ItemDataGenerate(0, 0), (ItemRecord{.ID = 0, .ATK = 25, .rearty = 2, .Level = 5}));
    Random::Script({1.1});
    EXPECT_EQ(GetKoukaNum(10, 200, 5, 2), 30);

    constexpr int kSpecial = 76;
    EXPECT_EQ(ItemDataGenerate(0, kSpecial).rearty, 5);
    // A rarity and level passed in replace the ones that would be generated, even the rarity 5 of
    // this item.
    const ItemRecord restored = ItemDataGenerate(0, kSpecial, 1, 9);
    EXPECT_EQ(std::tuple(restored.rearty, restored.Level, restored.HP), std::tuple(1, 9, 0));
}

TEST_F(Loot, EachGroundHasItsOwnFloorAndLevel) {
    Prefs::SetInt(Key::LastClearArea, 31);
    const struct {
        bool* mode;
        int floor, level;
    } cases[] = {{&G::charengeDungeonFlg, 31, 10}, {&G::ferverDungeonFlg, 33, 11}, {&G::togijyouFlg, 8, 4}};
    for (const auto& [mode, floor, level] : cases) {
        // Clears the mode flag of the previous case; the cleared area survives because it is kept
        // in Prefs.
        G::Reset();
        *mode = true;
        G::togijyouRankID = 4;
        G::togijyouRoundNum = 2;
        Random::Script({0, kLevelAsItIs});
        EXPECT_EQ(ItemDataGenerate(0).Level, level);
        EXPECT_EQ(lastBuildListMissionID, floor);
    }
}

TEST_F(Loot, AtHomeItLagsTwoFloorsButNeverRunsDry) {
    Scene::Register("Home", [] {});
    Scene::Load("Home");
    Scene::ApplyPendingLoad();
    // One cleared floor minus two would be negative, and a negative floor has no drops, so the
    // floor stops at 0.
    for (const auto& [cleared, floor] : {std::pair{10, 8}, {1, 0}, {0, 0}}) {
        Prefs::SetInt(Key::LastClearArea, cleared);
        EXPECT_TRUE(ItemData::ItemDatas.Has(ItemDataGenerate(0).ID));
        EXPECT_EQ(lastBuildListMissionID, floor);
    }
    // SetUp in StarterSave does not touch the scene, so the test leaves Home itself.
    Scene::Register("Battle", [] {});
    Scene::Load("Battle");
    Scene::ApplyPendingLoad();
}

TEST_F(Loot, Orbs) {
    const int lifeSteal = ItemData::OrbDatas[OrbEffect::LifeSteal].At(OrbCol::Value, 4);
    const struct {
        int chest, asked;
        std::vector<double> rolls;
        OrbRecord orb;
    } cases[] = {{0, -1, {460, 0, 0.15}, {0, 0, 1, 0}},
                 {0, -1, {461, 600, 0.15}, {1, 1, 23, 1}},
                 {0, -1, {921, 0, -0.15}, {3, 3, 9, 0}},
                 {3, 11, {0, 750, 0.15}, {11, 11, 15, 5}},
                 {3, 16, {0, 0, -1}, {16, 16, lifeSteal - 1, 4}}};
    // The rolls pick kind, rarity and value offset. The kind roll is used up even when a kind is
    // asked for: with kind 11, the second roll, 750, still decides rarity 5.
    for (const auto& [chest, asked, rolls, orb] : cases) {
        Random::Script(rolls);
        EXPECT_EQ(OrbDataGenerate(chest, asked).ToText(), orb.ToText());
    }
}

}  // namespace
