#pragma once

#include <array>

#include "data/PlayerData.h"
#include "platform/scene/Behaviour.h"
#include "state/GlobalParam.h"

class DoskillWindow;
class FighterMarks;

using SkillRow = Row<int, SkillCol>;

// The skills of the party and the enemy: they charge with every shot, start with a cut-in, and may last a while.
// A fighter is a party slot or GlobalParam::kEnemySlot. The second catching area, the fog and the shelf that skills
// change are the field's, found in the hub.
class SkillControoler : public Behaviour {
public:
    static constexpr int kBothWalls = 2;

    // What is left of a fighter's running skill, in shots or in seconds.
    struct Timer {
        float left = 0;
        bool countsShots = false;
    };

    // Shots until each slot's skill is ready, and whether it is.
    std::array<int, GlobalParam::kPartySize> skillChageCount{};
    std::array<bool, GlobalParam::kPartySize> skillEnableFlg{};
    std::array<Timer, GlobalParam::kFighterCount> activeSkillTme{};

    // Set by the layout: each fighter's marks, and the cut-ins of the party and of the enemy.
    std::array<Handle<FighterMarks>, GlobalParam::kFighterCount> marks;
    std::array<Handle<DoskillWindow>, 2> doskillWindow;

    // Charging: at the start of a run, with every shot, and by one step.
    void SetSkillChageCount();
    void SkillChageCountMainus();
    void SkillCheker(int partyIndex);
    // Puts a slot's skill off by so many shots, or brings it nearer, without a sound or an automatic use.
    void AddCharge(int partyIndex, int shots);

    // Shows the cut-in, at whose end the skill takes effect. False when the fighter cannot use it now.
    bool StartSkill(int partyIndex);
    void EndSkillEff();
    void DoSkill(int partyIndex);

    // Row 0 is a real skill, so ask here rather than comparing GlobalParam::activeSkillValue with 0.
    bool HasActiveSkill(int partyIndex) const { return active_[static_cast<size_t>(partyIndex)]; }
    // The fighter's running skill if it is of that type, else null.
    const SkillRow* ActiveSkill(int partyIndex, int type) const;
    // Ends the fighter's running skill, if it has one: stops its timer and takes its effect back.
    void OffSkillParam(int partyID);
    // A drain is spent by the blow that it heals with.
    void ForgetDrain(int partyIndex);
    // Takes so much off a running skill's time, shows what is left, and ends the skill when nothing is.
    void RunDown(int fighter, float amount);

    // Statuses. With `playerFlg` the party inflicts one on the enemy; else each unit gets it with a chance of `par` %.
    void DoJyoutaiijyou(bool playerFlg, int jyoutaiijyouID, int turn, int par);
    void ShowJoutaiijyouEff(bool playerFlg, int jyoutaiijyouID);
    void JuoutaiijyouMarkConrooler(int partyID, int jyoutaiijyouID, bool OnOffFlg);

    // Brings every fighter's ATK and DEF marks into line with the bonuses in GlobalParam.
    void ShowParamMarks();

    // Wall 0, wall 1 or kBothWalls.
    void RaiseWalls(int which);
    void LowerWalls(int which);

    // Drops, once for each object that a skill of type ExchangeObjects took away, what it gives in return.
    Routine InstanceObj(int tmpNum, int tmpSkillID);

    void OnStart() override;
    void OnUpdate() override;

private:
    int FullCharge(int slot) const;
    int LeaderChargeCut(int slot) const;
    void SetReady(int slot, bool ready);
    void Recharge(int slot);
    void ShowCutIn(int fighter, int skillID, int spriteID);
    void CallGuide(int guide);

    void Activate(int fighter, int skillID, int duration);
    void ShowActiveSkillIcon(int fighter, int skillID, int duration);
    void OffSkillIcon(int fighter);
    void CheckSkillTurn();
    void ReactToPartySkill(int slot);
    void TryAfflict(int slot, int status, int turns, int chance);
    void Undo(int fighter, const SkillRow& skill);

    friend struct SkillCast;

    std::array<int, GlobalParam::kPartySize> skillChageAddCount_{};  // Each use makes the next charge longer.
    std::array<bool, GlobalParam::kFighterCount> active_{};
    int tmppartyIndex_ = 0;  // Whose cut-in is showing.
};
