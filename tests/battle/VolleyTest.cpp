/*
 * Exercises what a caught coin sets off in battle: party slots strike one after another, and their
 * damage lands in running totals. The tests drive the scene through CathCoin, or through
 * EnemyHitDamage for a single blow, then advance time and read the global battle state. The
 * fixture remembers the last totals it saw, so each look tells who has struck since the look
 * before.
 */
#include "battle/CombatScene.h"
#include "data/ids/Element.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/Status.h"

namespace {

using GP = GlobalParam;

class Volley : public CombatScene {
protected:
    // The slots whose damage has risen since the last look.
    std::vector<int> NewHits() {
        std::vector<int> hit;
        // The remembered total is refreshed for every slot, struck or not, so one blow is reported
        // by one look only.
        for (int slot = 0; slot < GP::kPartySize; ++slot) {
            if (GP::totalDamage[slot] != seen_[slot]) hit.push_back(slot);
            seen_[slot] = GP::totalDamage[slot];
        }
        return hit;
    }

    // After each of `gaps` steps of 0.15 s, who has struck.
    std::vector<std::vector<int>> Strikes(int gaps) {
        std::vector<std::vector<int>> strikes;
        // The first look comes before any 0.15 s step, so the result holds gaps + 1 entries:
        // Strikes(4) gives five, the last at 0.6 s.
        Frames();
        strikes.push_back(NewHits());
        for (int i = 0; i < gaps; ++i) {
            Seconds(0.15f);
            strikes.push_back(NewHits());
        }
        return strikes;
    }

    std::array<int64_t, GP::kPartySize> seen_{};
};

TEST_F(Volley, UnitsStrikeInTurnAndTheParalysedStandAside) {
    Battle().CathCoin(CatchType::Plain);
    EXPECT_EQ(Strikes(4), (std::vector<std::vector<int>>{{0}, {1}, {2}, {3}, {4}}));

    // Slot 1 gives up its place in the queue too. Slot 2 moves up to the second look, and the
    // fifth look finds nobody left to strike.
    GP::jyoutaiijyou[1][Status::Paralysis] = 2;
    Battle().CathCoin(CatchType::Plain);
    EXPECT_EQ(Strikes(4), (std::vector<std::vector<int>>{{0}, {2}, {3}, {4}, {}}));
}

TEST_F(Volley, NothingStrikesOutsideTheFightOrUnderAutoBattle) {
    GP::autoBattleFlg = true;
    Battle().CathCoin(CatchType::Plain);
    // Cleared before the second coin, so that the step alone has to hold that volley back.
    GP::autoBattleFlg = false;
    GP::nowStep = STEP::BattleEnd;
    Battle().CathCoin(CatchType::Plain);
    Seconds(1);
    EXPECT_TRUE(NewHits().empty());
}

TEST_F(Volley, ElementCoinsDoubleTheBlowsOfTheirElement) {
    // Unit 28 is of water; 4 of fire.
    ASSERT_EQ(PlayerData::UnitDatas[28][UnitCol::Element], Element::Water);
    ASSERT_EQ(PlayerData::UnitDatas[4][UnitCol::Element], Element::Fire);
    const auto volley = [&](int type) {
        // Each run starts from zero, so the pairs returned can be compared as the damage of one
        // volley each.
        GP::totalDamage = {};
        Battle().CathCoin(type);
        Seconds(1);
        return std::pair(GP::totalDamage[0], GP::totalDamage[1]);
    };
    const auto plain = volley(CatchType::Plain);
    const auto water = volley(CatchType::OfElement(Element::Water));
    const auto all = volley(CatchType::AllElements);
    EXPECT_EQ(water.first, plain.first);
    EXPECT_EQ(water.second, 2 * plain.second);
    EXPECT_EQ(all.first, 2 * plain.first);
    EXPECT_EQ(all.second, 2 * plain.second);
}

TEST_F(Volley, TheDarkCoinShieldsThePartyByAShareOfEachBlow) {
    Battle().CathCoin(CatchType::DarkCoin);
    Seconds(1);
    EXPECT_GT(GP::PlayerVariier, 0);
    EXPECT_LE(GP::PlayerVariier, GP::PlayerMaxHP);
    int64_t expected = 0;
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        // Each slot's share is capped at a quarter of the maximum HP and cut to a whole number
        // before it is added: a blow of 1010 gives 121. The sum is capped again below, because
        // several quarters can exceed the whole.
        expected += std::min<int64_t>(GP::PlayerMaxHP / 4, static_cast<int64_t>(GP::totalDamage[slot] * 0.12f));
    }
    EXPECT_EQ(GP::PlayerVariier, std::min(expected, GP::PlayerMaxHP));
}

TEST_F(Volley, ABarrierTakesTheBlowsAndLeavesTheBreakGaugeAlone) {
    GP::EnemyVariier = kEnemyHp * 2;
    Battle().CathCoin(CatchType::Plain);
    Seconds(1);
    EXPECT_EQ(GP::EnemyHP, kEnemyHp);
    EXPECT_EQ(GP::nowBreakPt, GP::maxBreakPt);
    EXPECT_GT(GP::totalDamage[0], 0);
}

TEST_F(Volley, TheEnemyFallsOnceAndLaterBlowsOnlyCount) {
    GP::EnemyHP = 1;
    GP::bossFlg = false;
    Battle().CathCoin(CatchType::Plain);
    Frames();
    EXPECT_TRUE(GP::enemyDeadFlg);
    EXPECT_EQ(GP::nextStep, STEP::BattleEnd);
    EXPECT_FALSE(Battle().instanceEnemyObj);
    const int64_t hp = GP::EnemyHP;
    // Cleared so that a second death would show up as BattleEnd being requested again.
    GP::nextStep = STEP::NONE;
    Seconds(1);
    EXPECT_EQ(GP::EnemyHP, hp);
    EXPECT_EQ(GP::nextStep, STEP::NONE);
    for (int slot = 0; slot < GP::kPartySize; ++slot) EXPECT_GT(GP::totalDamage[slot], 0) << slot;
}

TEST_F(Volley, StrongBlowsGainTheOrbBonusButNotItsLifeSteal) {
    GP::orbAbirty[4][OrbEffect::SkillPower] = 30;
    GP::orbAbirty[4][OrbEffect::LifeSteal] = 10;
    GP::PlayerHP = 1000;
    const int unit = GP::PartyUnitID[0];
    // The orb values above are set at index 4, so the damage ratio below means nothing unless slot
    // 0 holds unit 4.
    ASSERT_EQ(unit, 4);
    Battle().EnemyHitDamage(3, 0, 0, kNone, 0, -30);
    EXPECT_EQ(GP::PlayerHP, 1000);
    const int64_t strong = GP::totalDamage[0];
    GP::totalDamage[0] = 0;
    Battle().EnemyHitDamage(1, 0, 0, kNone, 0, -10);
    // 3.3 is 3 + 0.30, the bonus being added to the strength; multiplying would give 3 * 1.3 =
    // 3.9. The weak blow must stay without the bonus, or the ratio would fall to about 2.5.
    EXPECT_NEAR(static_cast<double>(strong) / static_cast<double>(GP::totalDamage[0]), 3.3, 0.01);
    EXPECT_GT(GP::PlayerHP, 1000);
}

}  // namespace
