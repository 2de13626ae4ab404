/*
 * Checks how the saved deck, equipment, upgrades and leader skill turn into the stats of a unit
 * and of the party. Tests write to Prefs, then call GetPlayerStatsu or GetPlayerParam, which fill
 * the party fields in GlobalParam, or GetUnitParam for a single unit. The leader's bonuses reach
 * GetUnitParam through that shared state, so GetPlayerParam has to run after the deck changes.
 * Expected numbers follow from the starter units and from fractions being dropped after each step.
 */
#include "StarterSave.h"
#include "data/PlayerData.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/Upgrade.h"

namespace {

using PartyRules = StarterSave;
using Party = std::array<int, GlobalParam::kPartySize>;
using namespace GetState;

// Finds the first unit whose leader skill has the given type, so a test need not fix a unit id;
// kNone when there is none.
int LeaderWith(int type) {
    for (int unit = 0; unit < PlayerData::kUnitCount; ++unit) {
        if (PlayerData::LeaderSkillDatas[GetUnitLeaderSkillID(unit)][LeaderSkillCol::Type] == type) return unit;
    }
    return kNone;
}

TEST_F(PartyRules, PacksTheDeckAndAddsItUp) {
    SetDeck({kKatia, -1, kNoctar, -1, kValenzo});
    Prefs::SetInt(Key::MusouPower(Upgrade::BurstTime), 2);
    Prefs::SetInt(Key::MusouPower(Upgrade::MaxCost), 3);
    GetPlayerStatsu();
    // The gaps in the deck close up and the order stays, with -1 filling the tail; weapons and
    // stats follow the packed positions.
    EXPECT_EQ(GlobalParam::PartyUnitID, (Party{4, 28, 14, -1, -1}));
    EXPECT_EQ(GlobalParam::weaponID, (Party{0, 2, 1, 0, 0}));
    EXPECT_EQ(GlobalParam::PlayerATK, (std::array<int64_t, 5>{13, 10, 9, 0, 0}));
    EXPECT_EQ(GlobalParam::playerNum, 3);
    EXPECT_EQ(GlobalParam::TotalPlayerATK, 32);
    EXPECT_EQ(GlobalParam::PlayerDEF, 32);
    EXPECT_EQ(GlobalParam::PlayerMaxHP, 36);
    EXPECT_EQ(GlobalParam::totalCost, 40);
    EXPECT_EQ(GlobalParam::maxCost, 100);
    EXPECT_EQ(GlobalParam::maxLimitBreakPoint, 360);
}

TEST_F(PartyRules, EachModeFieldsItsOwnParty) {
    GlobalParam::togijyouFlg = true;
    Prefs::SetInt(Key::NowTogijyouDeackNum, 1);
    // The missing entry must read as an empty place, not as unit 0.
    Prefs::DeleteKey(Key::NowTogijyouPartyUnitID(3, 1));
    GetPlayerStatsu();
    EXPECT_EQ(GlobalParam::PartyUnitID, (Party{14, -1, -1, -1, -1}));
    EXPECT_EQ(GlobalParam::leaderSkillId, 42);

    GlobalParam::togijyouFlg = false;
    GlobalParam::demoBattleFlg = true;
    GetPlayerParam();
    // The demo party is fixed and ignores the saved deck.
    EXPECT_EQ(GlobalParam::PartyUnitID, (Party{9, 41, 11, 17, 6}));
    EXPECT_EQ(GlobalParam::leaderSkillId, 29);
    EXPECT_EQ(GlobalParam::BattleSkillID[0], 29);

    // The demo flag is still set, so the same leader is in place while its bonuses must all be
    // zero.
    GlobalParam::ferverDungeonFlg = true;
    GetPlayerParam();
    EXPECT_EQ(GlobalParam::leaderSkillParam, (std::array<int, 35>{}));
}

TEST_F(PartyRules, MilestonesRaiseTheSkills) {
    // Katia leads the starter deck, so both skills are hers. They rise in turn: the leader skill
    // at 19 and 59, the battle skill at 39 and 79.
    const struct {
        int level, skill, leaderSkill;
    } cases[] = {{18, 12, 12}, {19, 12, 13}, {38, 12, 13}, {39, 13, 13}, {59, 13, 14}, {79, 14, 14}};
    for (const auto& [level, skill, leaderSkill] : cases) {
        Prefs::SetInt(Key::PlayerLevel(kKatia), level);
        GetPlayerParam();
        EXPECT_EQ(GlobalParam::BattleSkillID[0], skill) << level;
        EXPECT_EQ(GlobalParam::leaderSkillId, leaderSkill) << level;
    }
}

TEST_F(PartyRules, BonusesApplyOneOnTopOfTheOther) {
    Prefs::SetInt(Key::PlayerLevel(kKatia), 50);
    GetPlayerParam();
    EXPECT_EQ(GetUnitParam(kKatia), (UnitParam{673, 532, 532}));

    WearOrb(kKatia, 0, OrbEffect::Atk, 50);
    WearOrb(kKatia, 1, OrbEffect::Atk, 10);  // the later slot stands
    // 673 plus 10 percent is 740.3, cut to 740. Neither the 50 of the first orb nor the sum of
    // both is used.
    EXPECT_EQ(GetUnitParam(kKatia), (UnitParam{740, 532, 532}));

    Prefs::SetInt(Key::MusouPower(Upgrade::FireDef), 3);
    Prefs::SetInt(Key::AllBuffCount, 1);
    // ATK and HP grow by 5 percent, from 740 to 777 and from 532 to 558; DEF gains more.
    EXPECT_EQ(GetUnitParam(kKatia), (UnitParam{777, 638, 558}));

    ItemDataManager::UpdateUnitEquip(kKatia, 0, SetItemData({.ATK = 10, .kyoukakaisuu = 10}));  // 32 %
    Prefs::SetInt(Key::MusouPower(Upgrade::EquipmentBonus), 5);                                 // makes it 40 %
    // An item's ATK works as a percentage: 777 plus 40 percent is 1087.8, cut to 1087.
    EXPECT_EQ(GetUnitParam(kKatia), (UnitParam{1087, 638, 558}));

    constexpr int kFireAtkAndDef15 = 11;
    SetDeck({kFireAtkAndDef15, kKatia, kNoctar, -1, -1});
    GetPlayerParam();
    // The leader adds 15 percent to the results so far: 1087 becomes 1250 and 638 becomes 733,
    // while HP is left alone.
    EXPECT_EQ(GetUnitParam(kKatia), (UnitParam{1250, 733, 558}));
    EXPECT_EQ(GetUnitParam(kNoctar).DEF, 9);
}

TEST_F(PartyRules, DarkUnitsGainFromEveryThirdUpgrade) {
    constexpr int kDarkUnit = 45;
    Prefs::SetInt(Key::PlayerLevel(kDarkUnit), 50);
    // Measured before the upgrade, so the expectation does not depend on this unit's own numbers.
    const UnitParam plain = GetUnitParam(kDarkUnit);
    Prefs::SetInt(Key::MusouPower(Upgrade::DarkHp), 8);
    EXPECT_EQ(GetUnitParam(kDarkUnit), (UnitParam{plain.ATK, plain.DEF, plain.HP + plain.HP / 10}));
}

TEST_F(PartyRules, AnItemIsTriedOnlyInAFilledSlotAndNobodyWearsSlotZeroByDefault) {
    const int strong = SetItemData({.ATK = 100});
    SetOrbData({OrbEffect::Atk, OrbEffect::Atk, 100, 0});
    // The item would double ATK, but Katia has nothing in that equipment slot, so trying it there
    // changes nothing.
    EXPECT_EQ(GetUnitParam(kKatia, strong, 0).ATK, 13);
    ItemDataManager::UpdateUnitEquip(kKatia, 0, SetItemData({.ATK = 50}));
    EXPECT_EQ(GetUnitParam(kKatia).ATK, 19);
    // The tried item replaces the worn one: 13 doubled is 26, where the worn 50 percent gave 19.
    EXPECT_EQ(GetUnitParam(kKatia, strong, 0).ATK, 26);

    constexpr int kUnowned = 5;
    // This unit has no equipment keys. Reading them as 0 would put on the strong item and orb,
    // both stored in slot 0.
    EXPECT_EQ(GetUnitParam(kUnowned).ATK, 12);
}

TEST_F(PartyRules, StatsStayInRangeWhateverIsWorn) {
    Prefs::SetInt(Key::PlayerLevel(kKatia), 99);
    ItemDataManager::UpdateUnitEquip(kKatia, 0, SetItemData({.ATK = INT32_MAX, .DEF = -500, .HP = -500}));
    // ATK stops at the top of int, DEF at 0, and HP at 1.
    EXPECT_EQ(GetUnitParam(kKatia), (UnitParam{INT32_MAX, 0, 1}));
}

TEST_F(PartyRules, OrbsOfAllMembersServeTheParty) {
    WearOrb(kKatia, 0, OrbEffect::CostCut, 3);
    WearOrb(kKatia, 1, OrbEffect::DamageCut, 2);
    WearOrb(kNoctar, 0, OrbEffect::DamageCut, 4);
    WearOrb(kNoctar, 1, OrbEffect::PartyHp, 50);
    WearOrb(kValenzo, 2, OrbEffect::StartBarrier, 25);
    GetPlayerParam();
    EXPECT_EQ(GlobalParam::totalCost, 37);
    // Damage cuts from different wearers add up: 2 and 4 make 6.
    EXPECT_EQ(GlobalParam::damageCutNum, 6);
    EXPECT_EQ(GlobalParam::PlayerMaxHP, 54);
    // The barrier is taken from the raised HP: 25 percent of 54 is 13.5, cut to 13; the plain 36
    // would give 9.
    EXPECT_EQ(GlobalParam::PlayerVariier, 13);
}

TEST_F(PartyRules, LeaderSkillsThatCountUnitsOrAreSpent) {
    SetDeck({1, kKatia, kNoctar, -1, -1});  // 2 % for each fire unit
    GetPlayerParam();
    // The second call must start afresh: two fire units give 4, and a running sum would give 8.
    GetPlayerParam();
    EXPECT_EQ(GlobalParam::leaderSkillParam[LeaderSkillType::DamageCut], 4);

    SetDeck({LeaderWith(LeaderSkillType::Resurrect), -1, -1, -1, -1});
    GetPlayerParam();
    EXPECT_GT(GlobalParam::leaderSkillParam[LeaderSkillType::Resurrect], 0);
    // Once this flag is saved the skill counts as used, and the next GetPlayerParam yields 0 for
    // the same leader.
    Saved::SetFlag(Key::DoRezarection);
    GetPlayerParam();
    EXPECT_EQ(GlobalParam::leaderSkillParam[LeaderSkillType::Resurrect], 0);
}

TEST_F(PartyRules, LevelCapsAndItemGrowth) {
    EXPECT_EQ(GetUnitMaxLevel(kKatia), 14);
    Prefs::SetInt(Key::MusouPower(Upgrade::LevelCap), 2);
    Prefs::SetInt(Key::UnitMaxlevel(kKatia), GetUnitAddMaxLevel(kKatia));
    EXPECT_EQ(GetUnitMaxLevel(kKatia), 26);
    // An absurd stored value has to end at the cap of 99 rather than wrap round when added.
    Prefs::SetInt(Key::UnitMaxlevel(kKatia), INT32_MAX);
    EXPECT_EQ(GetUnitMaxLevel(kKatia), 99);

    EXPECT_EQ(GetEquipeItemKoukaNum(0, 5), 0);
    EXPECT_EQ(GetEquipeItemKoukaNum(10, 0), 10);
    EXPECT_EQ(GetEquipeItemKoukaNum(10, 10), 32);
    ItemRecord item = {.ATK = 100, .DEF = 0, .HP = 100};
    // One step adds 7 to an ATK of 100 but 10 to an HP of 100, and a zero stat stays zero.
    EXPECT_EQ(GetItemGreadNum(item, 1), (ItemRecord{.ATK = 107, .DEF = 0, .HP = 110}));
}

}  // namespace
