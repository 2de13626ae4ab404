// Paralysis, poison, seal and freeze: who gets them, and what shows of them.
#include "battle/combat/BattleFanction.h"
#include "battle/flow/GameControoler.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/FighterMarks.h"
#include "battle/skills/SkillControoler.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/OrbEffect.h"
#include "field/look/Effects.h"
#include "field/look/EnemyPicture.h"
#include "platform/core/Random.h"
#include "state/Arithmetic.h"
#include "state/hub/CallSinglton.h"

using GP = GlobalParam;

// With playerFlg set the enemy is the target, and the status lands without a roll, so par is
// ignored. Otherwise each filled party slot rolls for itself. The turns are assigned, not added,
// so a repeated status restarts its count.
void SkillControoler::DoJyoutaiijyou(bool playerFlg, int jyoutaiijyouID, int turn, int par) {
    if (jyoutaiijyouID < 0 || jyoutaiijyouID >= Status::Count) return;
    if (playerFlg) {
        GP::jyoutaiijyou[GP::kEnemySlot][static_cast<size_t>(jyoutaiijyouID)] = static_cast<float>(turn);
        JuoutaiijyouMarkConrooler(GP::kEnemySlot, jyoutaiijyouID, true);
        if (GameControoler* game = Hub().gameControoler) game->EnemyShake(0.4f, 0.06f);
        return;
    }
    if (const int guard = GP::leaderSkillParam[LeaderSkillType::StatusGuard]; guard >= 1) {
        // The guard takes a share of the chance, not points off it: a par of 50 with a guard of 30
        // loses 15 and becomes 35. It is applied once, before the loop, so all slots roll against
        // the same reduced chance.
        par -= ToInt(par * static_cast<double>(guard) / 100);
    }
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        if (GP::PartyUnitID[static_cast<size_t>(slot)] != kNone) TryAfflict(slot, jyoutaiijyouID, turn, par);
    }
}

// The slot must hold a unit, since its id indexes orbAbirty; the caller skips kNone.
void SkillControoler::TryAfflict(int slot, int status, int turns, int chance) {
    if (Random::Range(0, 100) >= chance) return;
    const int unit = GP::PartyUnitID[static_cast<size_t>(slot)];
    // A second, separate roll lets the unit's orbs resist: a chance of 40 against a resistance of
    // 25 lands about 30 times in 100.
    if (Random::Range(0, 100) < GP::orbAbirty[static_cast<size_t>(unit)][OrbEffect::StatusResist]) return;
    GP::jyoutaiijyou[static_cast<size_t>(slot)][static_cast<size_t>(status)] = static_cast<float>(turns);
    JuoutaiijyouMarkConrooler(slot, status, true);
    if (CharaWindow* panel = Hub().charaWindow[static_cast<size_t>(slot)]) panel->Shake();
}

void SkillControoler::ShowJoutaiijyouEff(bool playerFlg, int jyoutaiijyouID) {
    if (jyoutaiijyouID < 0 || jyoutaiijyouID >= Status::Count) return;
    // The effect ids must follow Paralysis in the same order as the status ids.
    Effects::Play(EffectId::Paralysis + jyoutaiijyouID,
                  BattleFanction::effPos(playerFlg ? EffectAnchor::Enemy : EffectAnchor::Party));
}

void SkillControoler::JuoutaiijyouMarkConrooler(int partyID, int jyoutaiijyouID, bool OnOffFlg) {
    if (jyoutaiijyouID < 0 || jyoutaiijyouID >= Status::Count || partyID < 0 || partyID >= GP::kFighterCount) return;
    if (jyoutaiijyouID == Status::Freeze && partyID == GP::kEnemySlot) {
        // Only an enemy that stands in the room can be seen to freeze; anyone can be seen to thaw.
        GameObject* enemy = Hub().battleFanction ? Hub().battleFanction->instanceEnemyObj.Get() : nullptr;
        // Returning here leaves the freeze mark unshown too. When thawing without an enemy, only
        // the picture is skipped and the mark is still switched off below.
        if (OnOffFlg && !enemy) return;
        if (EnemyPicture* picture = enemy ? enemy->Get<EnemyPicture>() : nullptr) picture->SetFrozen(OnOffFlg);
    }
    if (FighterMarks* mark = marks[static_cast<size_t>(partyID)]) mark->ShowStatus(jyoutaiijyouID, OnOffFlg);
}
