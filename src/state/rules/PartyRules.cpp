/*
 * Adds up the party of the deck in use and leaves the totals in GlobalParam. GetPlayerParam sets
 * the leader skill, clears the old totals, lets Join add one unit after another and then applies
 * what depends on the finished sums. Members decides who takes part for both the leader skill and
 * the totals, so the two agree; in the demo battle it gives a fixed five instead of the deck.
 */
#include "state/rules/PartyRules.h"

#include <algorithm>
#include <vector>

#include "data/ids/LeaderSkillType.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/Upgrade.h"
#include "state/Arithmetic.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/rules/LeaderSkill.h"
#include "state/rules/UnitRules.h"

namespace GetState {
namespace {

constexpr std::array kDemoHeroes = {9, 41, 11, 17, 6};
constexpr int kFirstCostLimit = 70;
constexpr int kFirstLimitBreakGauge = 300;

// The units of the deck in use, without its gaps.
std::vector<int> Members() {
    if (GlobalParam::demoBattleFlg) return {kDemoHeroes.begin(), kDemoHeroes.end()};
    // Gaps close up: a deck with units in slots 0 and 2 fills party slots 0 and 1, so a party slot
    // is not a deck slot.
    std::vector<int> members;
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        if (const int unit = Saved::PartyUnit(slot); unit != kNone) members.push_back(unit);
    }
    return members;
}

// Join adds to these totals, so without the reset a second computation would count the party
// twice.
void ClearParty() {
    GlobalParam::PartyUnitID.fill(kNone);
    GlobalParam::weaponID.fill(0);
    GlobalParam::PlayerATK.fill(0);
    GlobalParam::TotalPlayerATK = 0;
    GlobalParam::PlayerDEF = 0;
    GlobalParam::PlayerMaxHP = 0;
    GlobalParam::playerNum = 0;
    GlobalParam::totalCost = 0;
}

void Join(int unitID, const UnitParam& stats) {
    const auto& unit = PlayerData::UnitDatas[unitID];
    // The count doubles as the next free slot, which keeps the party's slots filled from 0 without
    // holes.
    const int slot = GlobalParam::playerNum++;
    GlobalParam::PartyUnitID[slot] = unitID;
    GlobalParam::weaponID[slot] = unit[UnitCol::Weapon];
    GlobalParam::BattleSkillID[slot] = GetUnitSkillID(unitID);
    GlobalParam::PlayerATK[slot] = stats.ATK;
    GlobalParam::TotalPlayerATK += stats.ATK;
    GlobalParam::PlayerDEF += stats.DEF;
    GlobalParam::PlayerMaxHP += stats.HP;
    GlobalParam::totalCost += unit[UnitCol::Cost] - GlobalParam::orbAbirty[unitID][OrbEffect::CostCut];
}

// Reads the units that Join has placed, so it gives 0 before the party is filled. Negative orb
// values count as 0.
int PartyOrbTotal(int effect) {
    int total = 0;
    for (const int unit : GlobalParam::PartyUnitID) {
        if (unit != kNone) total += std::max(GlobalParam::orbAbirty[unit][effect], 0);
    }
    return total;
}

}  // namespace

void GetPlayerStatsu() {
    GlobalParam::deckID = Saved::CurrentDeck();
    GlobalParam::togijyouDeckNum = Saved::CurrentArenaDeck();
    GetPlayerParam();
    Wallet::Load();
}

void GetPlayerParam(int chengeItemDataIndex, int equipePos) {
    // Has to come before the units: it zeroes the leader values, and GetUnitParam then adds the
    // damage cut to them. Run after the loop, it would wipe that cut out.
    GetLeaderSkillData();
    GlobalParam::maxCost = GetMacCost();
    // An upgrade effect of 20 percent adds 60 to the 300, for a gauge of 360.
    const int64_t longerBurst = ExactPercent(kFirstLimitBreakGauge, Saved::UpgradeEffect(Upgrade::BurstTime));
    GlobalParam::maxLimitBreakPoint = static_cast<float>(kFirstLimitBreakGauge + longerBurst);

    ClearParty();
    for (const int unit : Members()) Join(unit, GetUnitParam(unit, chengeItemDataIndex, equipePos));

    GlobalParam::damageCutNum = PartyOrbTotal(OrbEffect::DamageCut);
    GlobalParam::MaxHPUpNum = PartyOrbTotal(OrbEffect::PartyHp);
    GlobalParam::PlayerMaxHP = AddPercent(GlobalParam::PlayerMaxHP, GlobalParam::MaxHPUpNum);
    const int barrier =
        GlobalParam::leaderSkillParam[LeaderSkillType::StartBarrier] + PartyOrbTotal(OrbEffect::StartBarrier);
    // The barrier is a share of the maximum HP with the orbs' bonus included: 1000 HP raised by 10
    // percent and a barrier of 20 give 220.
    GlobalParam::PlayerVariier = Percent(GlobalParam::PlayerMaxHP, barrier);
}

void GetLeaderSkillData() {
    auto& values = GlobalParam::leaderSkillParam;
    // Everything is zeroed first, so a skill of an earlier leader cannot linger. In the fever
    // dungeon or with an empty deck the values stay 0 and the ID points at row 0.
    values.fill(0);
    GlobalParam::leaderSkillId = 0;
    const std::vector<int> members = Members();
    if (GlobalParam::ferverDungeonFlg || members.empty()) return;

    GlobalParam::leaderSkillId = GetUnitLeaderSkillID(members.front());
    const auto& skill = LeaderSkill::Current();
    const int type = skill[LeaderSkillCol::Type];
    if (type == LeaderSkillType::DamageCut) return;  // GetUnitParam adds it up, unit by unit
    // Once the save marks the resurrection as used, the value stays 0 whenever the party is
    // computed again.
    if (type == LeaderSkillType::Resurrect && Saved::Flag(Key::DoRezarection)) return;
    values[type] = skill[LeaderSkillCol::Value];
    // This type carries two values, and the second is stored as if it were a defence skill.
    if (type == LeaderSkillType::AtkAndDef) values[LeaderSkillType::Def] = skill[LeaderSkillCol::Value3];
}

int GetMacCost() {
    return kFirstCostLimit + Saved::UpgradeEffect(Upgrade::MaxCost);
}

}  // namespace GetState
