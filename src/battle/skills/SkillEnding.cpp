// How long a skill lasts, and how it is taken back when its time is up or something ends it early.
#include <fmt/format.h>

#include "battle/skills/FighterMarks.h"
#include "battle/skills/SkillCast.h"
#include "data/ids/SkillType.h"
#include "field/building/GutterWall.h"
#include "home/sound/Sfx.h"
#include "home/sound/SoundController.h"
#include "state/hub/CallSinglton.h"

using GP = GlobalParam;
using namespace SkillType;

namespace {

// Empty slots are passed over, so a record left on a slot without a unit doesn't count as holding
// the skill.
bool OtherSlotHolds(int slot, int type, const SkillControoler& engine) {
    for (int other = 0; other < GP::kPartySize; ++other) {
        if (other != slot && GP::PartyUnitID[static_cast<size_t>(other)] != kNone && engine.ActiveSkill(other, type)) {
            return true;
        }
    }
    return false;
}

// The walls are the ones that the dungeon's building handed to the hub.
void ForEachWall(int which, void (GutterWall::*move)()) {
    for (int wall = 0; wall < 2; ++wall) {
        // A which of 1 skips wall 0 and moves wall 1, while kBothWalls moves both. Any other
        // number matches neither wall, and nothing moves.
        if (which != wall && which != SkillControoler::kBothWalls) continue;
        if (GutterWall* gutterWall = Hub().wallObj[static_cast<size_t>(wall)]) (gutterWall->*move)();
    }
}

}  // namespace

// Each fighter has room for one record, and this overwrites it without undoing what was there. End
// a running skill through OffSkillParam first, because Undo works from the row that the record
// names. The timer is not started here.
void SkillControoler::Activate(int fighter, int skillID, int duration) {
    GP::activeSkillValue[static_cast<size_t>(fighter)] = {skillID, duration};
    active_[static_cast<size_t>(fighter)] = true;
}

const SkillRow* SkillControoler::ActiveSkill(int partyIndex, int type) const {
    // A cleared record holds 0, which is also an ordinary row index, so the id alone can't show
    // that a fighter is idle. This test has to come before the lookup.
    if (!HasActiveSkill(partyIndex)) return nullptr;
    const SkillRow& skill = PlayerData::SkillDatas[GP::activeSkillValue[static_cast<size_t>(partyIndex)][0]];
    return skill[SkillCol::Type] == type ? &skill : nullptr;
}

// Clears the record and the flag only. Nothing is undone, and the timer and the icon stay as they
// are.
void SkillControoler::ForgetDrain(int partyIndex) {
    GP::activeSkillValue[static_cast<size_t>(partyIndex)][GP::kActiveSkillRow] = 0;
    active_[static_cast<size_t>(partyIndex)] = false;
}

void SkillControoler::ShowActiveSkillIcon(int fighter, int skillID, int duration) {
    const SkillRow& skill = PlayerData::SkillDatas[skillID];
    const int type = skill[SkillCol::Type];
    // For InflictStatus the Duration column holds the turns of the status on its target, not a
    // running time of the skill, so it gets no countdown.
    if (skill[SkillCol::Duration] <= 0 || type == InflictStatus || type == Attack) return;
    if (FighterMarks* mark = marks[static_cast<size_t>(fighter)]) {
        // The argument is added to the row's own duration: a row of 3 with an extra 2 shows "5".
        mark->ShowSkillTime(fmt::format("{}", skill[SkillCol::Duration] + duration));
    }
}

void SkillControoler::OffSkillIcon(int fighter) {
    if (FighterMarks* mark = marks[static_cast<size_t>(fighter)]) mark->HideSkillTime();
}

void SkillControoler::CheckSkillTurn() {
    for (int fighter = 0; fighter < GP::kFighterCount; ++fighter) {
        const Timer& timer = activeSkillTme[static_cast<size_t>(fighter)];
        // While limitBreakFlg is set the party's timers stand still, but the enemy's still loses
        // one for the shot.
        if (timer.left > 0 && timer.countsShots && (fighter == GP::kEnemySlot || !GP::limitBreakFlg)) {
            RunDown(fighter, 1);
        }
    }
}

void SkillControoler::OffSkillParam(int partyID) {
    if (partyID < 0 || partyID >= GP::kFighterCount) return;
    // The icon and the timer go before the early return below, so they are cleared even after a
    // victory or when no skill is active.
    OffSkillIcon(partyID);
    activeSkillTme[static_cast<size_t>(partyID)].left = 0;
    // After the victory the effects stay in place for the rest of the scene.
    if (GP::nowStep == STEP::GAMECLEAR || !HasActiveSkill(partyID)) return;
    const SkillRow& skill = PlayerData::SkillDatas[GP::activeSkillValue[static_cast<size_t>(partyID)][0]];
    // The record is still set while Undo runs, which is why OtherSlotHolds leaves out the slot
    // that is ending.
    if (skill[SkillCol::DurationMode] != DurationMode::Instant) Undo(partyID, skill);
    GP::activeSkillValue[static_cast<size_t>(partyID)] = {0, 0};
    active_[static_cast<size_t>(partyID)] = false;
}

// Takes back one skill's effect, by type. Types that have no case and don't use the grid leave
// nothing to reverse.
void SkillControoler::Undo(int fighter, const SkillRow& skill) {
    const bool byParty = fighter != GP::kEnemySlot;
    const auto side = static_cast<size_t>(byParty ? GP::kPartySide : GP::kEnemySide);
    const int type = skill[SkillCol::Type];
    const int value = skill[SkillCol::Value];
    switch (type) {
        case CriticalZone:
            // The party shares one zone object, so it goes dark only when no other filled slot
            // still has a CriticalZone skill running.
            if (!OtherSlotHolds(fighter, CriticalZone, *this)) {
                if (GameObject* zone = Hub().criticalZone) zone->SetActive(false);
            }
            break;
        case Walls:
            // For this type the value is no amount but the choice of wall, passed on to
            // ForEachWall.
            LowerWalls(value);
            if (SoundController* sound = Hub().soundController) sound->SoundPlay(Sfx::SkillEffect);
            break;
        case AtkChange:
        case DefChange: ChangeStats(skill, byParty, -1); break;
        case ShelfDepth:
            if (GameObject* shelf = Hub().baseObj) shelf->scale = Vec3(1);
            break;
        case Fog:
            if (GameObject* fog = Hub().pusherFog) fog->SetActive(false);
            break;
        case GutterDrop: GP::DoSkillParam[GutterDrop][side] = 0; break;
        case GuardAndDrop:
            // This type keeps two amounts in two places: Value in the side's grid cell and Value3
            // in that side's damage cut. Both have to come off together.
            GP::DoSkillParam[GuardAndDrop][side] -= value;
            (byParty ? GP::damageCutNum : GP::enemyDamageCutNum) -= skill[SkillCol::Value3];
            break;
        default:
            // Subtracting only this skill's value keeps what others added to the same cell: from
            // 50, ending a skill of 20 leaves 30.
            if (UsesGrid(type)) GP::DoSkillParam[static_cast<size_t>(type)][side] -= value;
    }
}

void SkillControoler::RaiseWalls(int which) {
    ForEachWall(which, &GutterWall::Raise);
}

void SkillControoler::LowerWalls(int which) {
    ForEachWall(which, &GutterWall::Lower);
}

void SkillControoler::ShowParamMarks() {
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        FighterMarks* mark = marks[static_cast<size_t>(slot)];
        if (!mark) continue;
        const bool filled = GP::PartyUnitID[static_cast<size_t>(slot)] != kNone;
        // Empty slots are written as 0 rather than skipped, so a mark can't keep an old number.
        // Attack is held per slot, while defence is one total that every filled slot shows alike.
        mark->ShowAtk(filled ? GP::PlayerTotalAddATK[static_cast<size_t>(slot)] : 0);
        mark->ShowDef(filled ? GP::PlayerTotalAddDEF : 0);
    }
    if (FighterMarks* mark = marks[GP::kEnemySlot]) {
        mark->ShowAtk(GP::EnemyAddATK);
        mark->ShowDef(GP::EnemyAddDEF);
    }
}
