/*
 * Checks the master tables against one another: matching row counts, ids that point into other
 * tables, weights that add up, and the growth of the tower. An index out of range ends the
 * process, so a wrong id in a cell could otherwise stay hidden until play reaches it. ExpectIds
 * does most of the cross-reference work, and each failure names the column group and the row. The
 * checks inside the loops don't stop at the first bad cell, so one run can report several.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "data/EnemyData.h"
#include "data/GameData.h"
#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/UnitPlacement.h"
#include "data/ids/ChallengeRule.h"
#include "data/ids/Element.h"
#include "data/ids/GearId.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/MaterialKind.h"
#include "data/ids/MissionId.h"
#include "data/ids/ObjectId.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/SkillType.h"
#include "data/ids/SpecialObjectId.h"
#include "data/ids/Upgrade.h"
#include "data/ids/WeaponKind.h"

namespace {

using namespace EnemyData;
using namespace GameData;
using namespace ItemData;
using namespace PlayerData;

// Expects `span` columns of every row, from `first` on, to hold an id from `lowest` up to but not including `count`.
template <typename Rows, typename Col>
void ExpectIds(const char* what, const Rows& table, Col first, int count, int lowest = 0, int span = 1) {
    for (int row = 0; row < table.Rows(); ++row) {
        for (int i = 0; i < span; ++i) {
            // At steps i columns on from the first, which lets one call cover a group of like
            // columns. A cell of -1 passes only where the caller lowers the bound to kNone, as for
            // slots that may stay empty.
            const int id = table[row].At(first, i);
            EXPECT_TRUE(id >= lowest && id < count) << what << " of row " << row << " is " << id;
        }
    }
}

template <typename Rows, typename Col>
int ColumnSum(const Rows& table, Col column) {
    int sum = 0;
    for (const auto& row : table) sum += row[column];
    return sum;
}

TEST(TablesDeathTest, AnIndexOutOfRangeStopsTheGameAndNamesTheTable) {
    // This style runs the test binary afresh for the dying child instead of only forking, so
    // threads already running in the parent do no harm.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_FALSE(UnitDatas.Has(kNone));
    EXPECT_FALSE(UnitDatas.Has(kUnitCount));
    // The number in the message is kUnitCount itself, the first index past the end; adding a unit
    // means changing this text too.
    EXPECT_DEATH(UnitDatas[kUnitCount], "46 is outside UnitDatas");
    EXPECT_DEATH(UnitDatas[kNone], "-1 is outside UnitDatas");
    // The weights cover only object ids below MaterialBox, so a column index can be out of range
    // even though the object exists.
    EXPECT_DEATH(ObjInstanceParData[0][ObjectId::MaterialBox], "27 is outside the columns");
}

TEST(Tables, ThoseIndexedByOneIdHaveTheSameRows) {
    // The list holds pointers, so the tables are looked at in place and not copied.
    for (const auto* placement :
         {&TextData::UnitHomeSpriteData, &TextData::DetealUnitSpriteData, &TextData::UnitGatyacData,
          &TextData::UnitLimitBreakEffData, &TextData::UnitSkillCutInData}) {
        EXPECT_EQ(placement->Rows(), kUnitCount);
    }
    EXPECT_EQ(UnitDatas.Rows(), kUnitCount);
    EXPECT_EQ(UnitSpecialDatas.Rows(), kUnitCount);
    EXPECT_EQ(EnemyCutinDatas.Rows(), EnemyGraficDatas.Rows());
    EXPECT_EQ(ItemDropPar.Rows(), ItemDatas.Rows());
    EXPECT_EQ(ItemBreakDatas.Rows(), KyoukaSozaiDatas.Rows() + 1);
    EXPECT_EQ(CoinData.Rows(), ObjectId::Count);
    EXPECT_EQ(MusouPowerData.Rows(), Upgrade::Count);
    EXPECT_EQ(GiarData.Rows(), GearId::Count);
    EXPECT_EQ(GiftMissionDatas.Rows(), MissionId::Count);
    EXPECT_EQ(SlotTyuusennDatas.Rows(), kSlotExpectations);
    EXPECT_EQ(basePar.Rows(), UnitGatyaPools.Rows());
    // The mission's Times and the list of targets must change together: Times of 5 needs exactly
    // five rows of targets.
    EXPECT_EQ(BattlePowerTargets.Rows(), GiftMissionDatas[MissionId::BattlePower][MissionCol::Times]);
}

TEST(Tables, EveryCrossReferenceIsInRange) {
    const int enemies = EnemyDatas.Rows();
    const int floors = AreaData.Rows();
    const int objectSets = ObjInstanceParData.Rows();

    // The column names the row of level one, and the later levels must fit behind it. With 100
    // rows and 5 levels the bound is 96, so the highest start allowed is 95, whose last level is
    // row 99.
    ExpectIds("unit skill", UnitDatas, UnitCol::Skill, SkillDatas.Rows() - (kSkillLevels - 1));
    ExpectIds("leader skill", UnitDatas, UnitCol::LeaderSkill, LeaderSkillDatas.Rows() - (kSkillLevels - 1));
    ExpectIds("ability group", UnitDatas, UnitCol::AbilityGroup, UnitAbirtyGloopeDatas.Rows());
    // Armour serves as the excluded upper bound here: a unit can only wield the kinds before it,
    // while items further down may be of any kind.
    ExpectIds("unit weapon", UnitDatas, UnitCol::Weapon, WeaponKind::Armour);
    ExpectIds("unit element", UnitDatas, UnitCol::Element, Element::Count);
    ExpectIds("special power", UnitSpecialDatas, SpecialCol::Kind, OrbEffect::Count, kNone, kSpecialPowerSlots);
    ExpectIds("leader skill type", LeaderSkillDatas, LeaderSkillCol::Type, LeaderSkillType::Count);
    ExpectIds("door recruit", UnitGetParDatas, CurveCol::Id, kUnitCount);
    for (const auto& skill : LeaderSkillDatas) {
        // Which value columns hold an object id depends on the type. For types not listed the
        // vector stays empty and nothing is checked, so a new type that drops objects needs a case
        // here.
        std::vector<LeaderSkillCol> objects;
        switch (skill[LeaderSkillCol::Type]) {
            case LeaderSkillType::DropOnKill:
            case LeaderSkillType::DropEveryShots:
            case LeaderSkillType::StartObjects:
            case LeaderSkillType::ShootObject:
            case LeaderSkillType::DropOnBreak: objects = {LeaderSkillCol::Value2}; break;
            case LeaderSkillType::DropOnCatch: objects = {LeaderSkillCol::Value2, LeaderSkillCol::Value3}; break;
            default: break;
        }
        for (const LeaderSkillCol column : objects) EXPECT_TRUE(CoinData.Has(skill[column])) << skill[column];
    }
    for (const auto& skill : SkillDatas) {
        // Value is a special object's id for this type alone; in other rows it means something
        // else and may well be out of that range.
        if (skill[SkillCol::Type] != SkillType::SpecialObject) continue;
        EXPECT_TRUE(skill[SkillCol::Value] >= 0 && skill[SkillCol::Value] < SpecialObjectId::Count);
    }
    for (const auto& group : UnitAbirtyGloopeDatas) {
        for (const int entry : group) {
            // A group mixes two sorts of entry: rows of the upgrade table, and the three milestone
            // markers, which have no row there.
            EXPECT_TRUE(MusouPowerData.Has(entry) || entry == Milestone::SkillLevel ||
                        entry == Milestone::LeaderSkillLevel || entry == Milestone::AllBuff)
                << entry;
        }
    }

    ExpectIds("item kind", ItemDatas, ItemCol::Weapon, WeaponKind::Count);
    ExpectIds("dropped item", ItemDropPar, CurveCol::Id, ItemDatas.Rows());
    ExpectIds("orb effect", OrbDatas, OrbCol::Effect, OrbEffect::Count);
    ExpectIds("item material", KyoukaSozaiDatas, RecipeCol::Kind, MaterialKind::Count, kNone, kRecipeMaterials);
    ExpectIds("shop material", GameShopData, ShopCol::Material, MaterialKind::Count);
    for (const auto& gear : GiarData) {
        const auto& recipe = *GiaKyoukaSozaiDatas[gear[GearCol::Recipe]];
        // The row numbered MaxLevel must itself exist, so a gear with a maximum of 10 needs at
        // least 11 recipe rows.
        EXPECT_TRUE(recipe.Has(gear[GearCol::MaxLevel]));
        // Stricter than the item recipes above: every material slot must be filled, and only with
        // kinds that come before Stone.
        ExpectIds("gear material", recipe, RecipeCol::Kind, MaterialKind::Stone, 0, kRecipeMaterials);
    }

    ExpectIds("enemy picture", EnemyDatas, EnemyCol::Picture, EnemyGraficDatas.Rows());
    ExpectIds("enemy skill", EnemyDatas, EnemyCol::Skill, SkillDatas.Rows(), kNone);
    ExpectIds("enemy element", EnemyDatas, EnemyCol::Element, Element::Count);
    ExpectIds("encounter", EnemyEncountDatas, EncounterCol::Id, enemies);

    for (const auto* areas : {&AreaData, &FervaerAreaData}) {
        ExpectIds("floor boss", *areas, AreaCol::Boss, enemies);
        ExpectIds("floor object set", *areas, AreaCol::ObjectSet, objectSets);
    }
    const auto& challenges = CharangeDungeonData;
    ExpectIds("challenge boss", challenges, ChallengeCol::Boss, enemies);
    ExpectIds("challenge object set", challenges, ChallengeCol::ObjectSet, objectSets);
    // The lower bound lets the LastClearedFloor marker stand in place of a fixed floor number.
    ExpectIds("challenge floor", challenges, ChallengeCol::Encounters, floors, EncounterSource::LastClearedFloor);
    ExpectIds("challenge enemy", challenges, ChallengeCol::Enemy, enemies, kNone, kChallengeEnemies);
    ExpectIds("challenge rule", challenges, ChallengeCol::Rule, ChallengeRule::Count, kNone);
    ExpectIds("arena floor", TogijyouData, ArenaCol::Floor, floors, 0, kArenaRounds);
    ExpectIds("arena boss", TogijyouData, ArenaCol::Boss, enemies, kNone, kArenaRounds);
    ExpectIds("arena reward", TogijyouData, ArenaCol::Reward, Upgrade::Count);

    ExpectIds("slot group", SlotData, SlotCol::Group, SlotKitaitiGloopDatas.Rows());
    for (const auto& symbol : SlotData) {
        // CoinMix is a payout without a row of its own in the object table, so it has to be
        // allowed by name.
        EXPECT_TRUE(CoinData.Has(symbol[SlotCol::Object]) || symbol[SlotCol::Object] == SlotPayout::CoinMix);
    }
}

TEST(Tables, WeightsFillTheRangeOfTheirDraw) {
    // Each row is a complete draw by itself. Raising one weight from 300 to 350 means taking 50
    // from others in the same row.
    for (const auto& set : ObjInstanceParData) EXPECT_EQ(std::accumulate(set.begin(), set.end(), 0), 1000);
    for (const auto& group : SlotKitaitiGloopDatas) EXPECT_EQ(std::accumulate(group.begin(), group.end(), 0), 1000);
    EXPECT_EQ(ColumnSum(SlotData, SlotCol::Weight), 1000);
    EXPECT_EQ(ColumnSum(OrbDatas, OrbCol::Weight), 10000);
    // basePar has one weight per recruitment pool, so adding a pool means sharing out these 10000
    // again.
    EXPECT_EQ(std::accumulate(basePar.begin(), basePar.end(), 0), 10000);
}

TEST(Tables, EveryUnitIsRecruitedFromThePoolOfItsRarity) {
    std::vector<int> listings(kUnitCount);
    for (int rarity = 0; rarity < UnitGatyaPools.Rows(); ++rarity) {
        for (const auto& row : *UnitGatyaPools[rarity]) {
            // The position of a pool in the list is the rarity it stands for, so reordering the
            // pools would break this.
            EXPECT_EQ(UnitDatas[row[RecruitCol::Unit]][UnitCol::Rarity], rarity);
            ++listings.at(row[RecruitCol::Unit]);
        }
    }
    // Exactly one listing each: a forgotten unit leaves a 0 and a unit listed twice a 2, and
    // either makes the vectors differ.
    EXPECT_EQ(listings, std::vector<int>(kUnitCount, 1));
}

TEST(Tables, TheTowerGrowsHarderAndRicherWithALeapAfterEachGreatBoss) {
    // The first floors climb a level each and pay a coin more each; gold then compounds.
    constexpr int kLastEvenLevelStep = 6, kEvenLevelStep = 100, kFirstCompoundGoldFloor = 15;
    constexpr double kGoldAtFloorZero = 4.9074907, kGoldGrowth = 1.085;
    // The rise in level on reaching a floor from the one below. It reads the row before, so it
    // can't be asked about floor 0, and the loop starts at 1.
    const auto step = [](int floor) { return AreaData[floor][AreaCol::Level] - AreaData[floor - 1][AreaCol::Level]; };
    for (int floor = 1; floor < AreaData.Rows(); ++floor) {
        SCOPED_TRACE(floor);
        EXPECT_GT(step(floor), 0);
        EXPECT_GT(AreaData[floor][AreaCol::Gold], AreaData[floor - 1][AreaCol::Gold]);
        if (floor <= kLastEvenLevelStep) {
            EXPECT_EQ(step(floor), kEvenLevelStep);
        }
        if (floor < kFirstCompoundGoldFloor) {
            // Floor 1 pays 2 and floor 14 pays 15. The curve takes over from there without a jump:
            // floor 15 gives 4.9074907 * 1.085^15, about 16.68, which rounds to 17.
            EXPECT_EQ(AreaData[floor][AreaCol::Gold], floor + 1);
        } else {
            EXPECT_EQ(AreaData[floor][AreaCol::Gold], std::lround(kGoldAtFloorZero * std::pow(kGoldGrowth, floor)));
        }
        const bool afterGreatBoss = floor > 8 && AreaData[floor - 1][AreaCol::BossMusic] == 1;
        if (afterGreatBoss) {
            // The leap is measured against the steps on either side, since steps change as the
            // tower rises. With neighbours of 100 and 120 the mean is 110, and a step of 170 gives
            // 1.545, within the allowed 1.40 to 1.70.
            const double neighbours = (step(floor - 1) + step(floor + 1)) / 2.0;
            EXPECT_NEAR(step(floor) / neighbours, 1.55, 0.15);
        }
    }
}

}  // namespace
