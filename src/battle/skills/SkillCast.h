#pragma once

#include <map>

#include "battle/skills/SkillControoler.h"

class BattleFanction;

// One use of a skill, as its effect sees it: who casts it, on whose side, and the row of the table.
struct SkillCast {
    SkillControoler& engine;
    int fighter;
    int skillID;
    int bonus;  // shots or seconds that the caster's accessories add to the duration

    const SkillRow& Row() const { return PlayerData::SkillDatas[skillID]; }
    int operator[](SkillCol column) const { return Row()[column]; }
    bool ByParty() const { return fighter != GlobalParam::kEnemySlot; }
    int Side() const { return ByParty() ? GlobalParam::kPartySide : GlobalParam::kEnemySide; }
    int Unit() const { return ByParty() ? GlobalParam::PartyUnitID[static_cast<size_t>(fighter)] : kNone; }
    BattleFanction& Battle() const;

    // The skill stays in force, for its duration, until it is taken back.
    void Record() const;
    // The rule of most types: the value joins the others of its type on the caster's side, and is recorded.
    void AddToGrid() const;
};

using SkillEffect = void (*)(const SkillCast&);

// The effects on the objects of the field, by type.
const std::map<int, SkillEffect>& FieldRules();

// Raises or lowers ATK or DEF as a skill of type AtkChange or DefChange does; a `sign` of -1 takes it back.
void ChangeStats(const SkillRow& skill, bool byParty, int sign);

// Whether the type keeps its value in GlobalParam::DoSkillParam under the common rule, to be taken back from there.
bool UsesGrid(int type);
