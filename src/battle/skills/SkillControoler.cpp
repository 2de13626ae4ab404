// Charging a skill, starting it with its cut-in, and the clock of the skills that last in seconds.
#include "battle/skills/SkillControoler.h"

#include <fmt/format.h>
#include <algorithm>

#include "battle/cutin/DoskillWindow.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/FighterMarks.h"
#include "data/EnemyData.h"
#include "data/GameData.h"
#include "data/ids/GuideId.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/Status.h"
#include "guide/TyutorealControoler.h"
#include "home/sound/Sfx.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/TimeHold.h"
#include "state/hub/CallSinglton.h"
#include "state/rules/LeaderSkill.h"

using GP = GlobalParam;

namespace {

constexpr float kGuideAfterEnemySkill = 0.7f;
constexpr int kPartyCutIn = 0;
constexpr int kEnemyCutIn = 1;

const SkillRow& SkillOf(int slot) {
    return PlayerData::SkillDatas[GP::BattleSkillID[static_cast<size_t>(slot)]];
}

bool IsFilled(int slot) {
    return GP::PartyUnitID[static_cast<size_t>(slot)] != kNone;
}

// May be null, so callers test it before use.
CharaWindow* Panel(int slot) {
    return Hub().charaWindow[static_cast<size_t>(slot)];
}

}  // namespace

void SkillControoler::OnStart() {
    for (int fighter = 0; fighter < GP::kFighterCount; ++fighter) OffSkillIcon(fighter);
}

// The slot must be filled, because its unit is used as an index. A charge of 20, 4 added by
// earlier uses and an orb cut of 3 make 21 shots.
int SkillControoler::FullCharge(int slot) const {
    const int unit = GP::PartyUnitID[static_cast<size_t>(slot)];
    return skillChageAddCount_[static_cast<size_t>(slot)] + SkillOf(slot)[SkillCol::Charge] -
           GP::orbAbirty[static_cast<size_t>(unit)][OrbEffect::ChargeCut];
}

// Gives 0 when the leader has no such skill or does not favour the slot's unit, so callers can
// subtract it without a test.
int SkillControoler::LeaderChargeCut(int slot) const {
    const int cut = GP::leaderSkillParam[LeaderSkillType::ChargeCut];
    return cut >= 1 && LeaderSkill::Favours(GP::PartyUnitID[static_cast<size_t>(slot)]) ? cut : 0;
}

// Callers store the new count first, so the panel is refreshed when both the count and the flag
// are up to date.
void SkillControoler::SetReady(int slot, bool ready) {
    skillEnableFlg[static_cast<size_t>(slot)] = ready;
    if (CharaWindow* panel = Panel(slot)) panel->SetSkillCount();
}

void SkillControoler::SetSkillChageCount() {
    const bool resumed = Saved::Flag(Key::LoadGameDataFlg);
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        int& count = skillChageCount[static_cast<size_t>(slot)];
        if (!IsFilled(slot)) {
            if (!resumed) count = kNone;
            continue;
        }
        if (resumed) {
            count = Prefs::GetInt(Key::SkillChageCount(slot));
            SetReady(slot, count <= 0);
        } else {
            // The leader's cut comes off after the minimum of 1, so the count can start at 0 or
            // below. SkillCheker brings it up to 0 at the next step and makes the skill ready
            // there.
            count = std::max(FullCharge(slot), 1) - LeaderChargeCut(slot);
        }
    }
}

void SkillControoler::SkillChageCountMainus() {
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        // A sealed slot does not charge: its count stays where it is until the seal is gone.
        if (IsFilled(slot) && GP::jyoutaiijyou[static_cast<size_t>(slot)][Status::Seal] == 0) SkillCheker(slot);
    }
    CheckSkillTurn();
}

void SkillControoler::SkillCheker(int partyIndex) {
    // A skill that is still running does not charge for its next use.
    if (!IsFilled(partyIndex) || HasActiveSkill(partyIndex)) return;
    int& count = skillChageCount[static_cast<size_t>(partyIndex)];
    count = std::max(count - 1, 0);
    if (count > 0) return SetReady(partyIndex, false);
    // A slot that was ready before stops here, so the sound, the guide and the automatic use come
    // once per charge and not with every further shot.
    if (skillEnableFlg[static_cast<size_t>(partyIndex)]) return;
    SetReady(partyIndex, true);
    if (SoundController* sound = Hub().soundController) sound->SoundPlay(Sfx::SkillReady);
    CallGuide(GuideId::Skills);
    if (GP::autoSkillFlg && Panel(partyIndex)) Panel(partyIndex)->AutoSkillDo();
}

void SkillControoler::AddCharge(int partyIndex, int shots) {
    if (!IsFilled(partyIndex)) return;
    int& count = skillChageCount[static_cast<size_t>(partyIndex)];
    // A count of 2 with -5 shots becomes 0 and ready; a ready slot with 3 shots goes back to 3 and
    // is no longer ready.
    count += shots;
    if (count <= 0) count = 0;
    SetReady(partyIndex, count == 0);
}

void SkillControoler::Recharge(int slot) {
    const auto& skill = SkillOf(slot);
    const int growth = skill[SkillCol::ChargeGrowth];
    int& added = skillChageAddCount_[static_cast<size_t>(slot)];
    added += growth;
    const int unit = GP::PartyUnitID[static_cast<size_t>(slot)];
    // The orb takes its percentage off this use's growth, but at least 1. Growth 10 with 25
    // percent gives 250 / 100 = 2 off, so 8 are added; growth 3 with 20 percent gives 60, below
    // 100, so 1 is off. In the larger case the limit of growth - 1 leaves one shot of growth even
    // at 100 percent.
    if (const int orb = GP::orbAbirty[static_cast<size_t>(unit)][OrbEffect::ChargeGrowthCut]; orb >= 1) {
        const int share = orb * growth;
        added -= share < 100 ? 1 : std::min(share / 100, growth - 1);
    }
    if (GP::charengeDungeonFlg) added += GameData::CharangeDungeonData[GP::areaID][ChallengeCol::ChargePenalty];
    // Has to come last, since FullCharge reads the added count that was changed above.
    skillChageCount[static_cast<size_t>(slot)] = FullCharge(slot) - LeaderChargeCut(slot);
}

// Refuses outside the running game step, while a step change is pending, and for a paralysed or
// sealed fighter. It does not ask skillEnableFlg, so whether the skill is charged is for the
// caller to know.
bool SkillControoler::StartSkill(int partyIndex) {
    if (GP::nextStep != STEP::NONE || GP::nowStep != STEP::GAME) return false;
    const auto& statuses = GP::jyoutaiijyou[static_cast<size_t>(partyIndex)];
    if (statuses[Status::Paralysis] != 0 || statuses[Status::Seal] != 0) return false;

    if (partyIndex == GP::kEnemySlot) {
        if (GP::enemyID == kNone) return false;
        const auto& enemy = EnemyData::EnemyDatas[GP::enemyID];
        if (enemy[EnemyCol::Skill] == kNone) return false;
        tmppartyIndex_ = GP::kEnemySlot;
        ShowCutIn(GP::kEnemySlot, enemy[EnemyCol::Skill], enemy[EnemyCol::Picture]);
        return true;
    }
    if (!IsFilled(partyIndex)) return false;
    CharaWindow* panel = Panel(partyIndex);
    if (panel) panel->StartAnimation();
    skillEnableFlg[static_cast<size_t>(partyIndex)] = false;
    // The next charge is set when the skill is started, not when its effect comes. The enemy's is
    // set in DoSkill instead.
    Recharge(partyIndex);
    if (panel) panel->SetSkillCount();
    // EndSkillEff is not told whose cut-in ended, so the fighter is kept here before the window
    // opens.
    tmppartyIndex_ = partyIndex;
    if (Prefs::GetInt(Key::SkillEffCutFlg) == 1 || GP::demoBattleFlg) {
        DoSkill(partyIndex);
        return true;
    }
    ShowCutIn(partyIndex, GP::BattleSkillID[static_cast<size_t>(partyIndex)],
              GP::PartyUnitID[static_cast<size_t>(partyIndex)]);
    return true;
}

void SkillControoler::ShowCutIn(int fighter, int skillID, int spriteID) {
    const bool party = fighter != GP::kEnemySlot;
    if (DoskillWindow* window = doskillWindow[party ? kPartyCutIn : kEnemyCutIn]) {
        window->ShowSkillWindow(skillID, party, spriteID);
        // Held until EndSkillEff releases it. The branch without a window takes no hold, as no
        // cut-in will end there.
        TimeHold::Take(TimeHold::Reason::CutIn);
    } else {
        DoSkill(fighter);  // A scene without cut-ins applies the skill at once.
    }
}

void SkillControoler::EndSkillEff() {
    // The hold and the windows are gone before the effect runs, so the skill acts on a game that
    // is no longer held for the cut-in.
    TimeHold::Release(TimeHold::Reason::CutIn);
    for (DoskillWindow* window : doskillWindow) {
        if (window) window->Hide();
    }
    DoSkill(tmppartyIndex_);
    if (tmppartyIndex_ == GP::kEnemySlot && !Saved::GuideSeen(GuideId::EnemySkills)) {
        Invoke("CallTyutoreal9", kGuideAfterEnemySkill, [this] { CallGuide(GuideId::EnemySkills); });
    }
}

void SkillControoler::CallGuide(int guide) {
    if (Saved::GuideSeen(guide)) return;
    if (TyutorealControoler* guides = Hub().tyutorealControoler) guides->CallShowText(guide);
}

void SkillControoler::OnUpdate() {
    if (GP::limitBreakFlg) return;
    for (int fighter = 0; fighter < GP::kFighterCount; ++fighter) {
        const Timer& timer = activeSkillTme[static_cast<size_t>(fighter)];
        // Timers that count shots are left alone here; only those in seconds run down with the
        // frame time.
        if (timer.left > 0 && !timer.countsShots) RunDown(fighter, Time::Delta());
    }
}

// An amount of 0 is allowed: ExtendRunning uses it to show a changed time and to end a skill that
// has none left. Seconds are shown no lower than 0.0, though the timer itself may fall below.
void SkillControoler::RunDown(int fighter, float amount) {
    Timer& timer = activeSkillTme[static_cast<size_t>(fighter)];
    timer.left -= amount;
    if (FighterMarks* mark = marks[static_cast<size_t>(fighter)]) {
        mark->ShowSkillTime(timer.countsShots ? fmt::format("{}", static_cast<int>(timer.left))
                                              : fmt::format("{:.1f}", std::max(timer.left, 0.f)));
    }
    if (timer.left <= 0) OffSkillParam(fighter);
}
