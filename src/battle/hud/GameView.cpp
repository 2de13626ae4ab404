/*
 * Draws the battle's bars, texts, combo panel and skill window from the values in GlobalParam. The
 * tmp members hold what the view has last taken over, and OnUpdate compares them with the globals
 * each frame, so the battle code only has to change a global to move a bar. Party bars and the
 * limit gauge then run a tween, while enemy bars advance a step per frame. Combos work
 * differently: ShowCombo counts a hit and restarts two timed routines that later clear the count
 * and the panel.
 */
#include "battle/hud/GameView.h"
#include "battle/combat/Fighting.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/EnemyData.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/LeaderSkillType.h"
#include "field/look/Effects.h"
#include "field/look/FieldDimensions.h"
#include "field/pools/PoolManerger.h"
#include "home/sound/SoundController.h"
#include "platform/render/world/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/rules/DamageRules.h"
#include "state/rules/RunGround.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"
#include "theme/Motion.h"
#include "theme/Palette.h"

namespace {

namespace Bars {
enum : int { PartyHP, EnemyHP, PartyBarrier, EnemyBarrier };
}

constexpr float kPartyBarSeconds = 0.5f;
// The enemy's bars roll at a speed that grows with the gap, so that large hits end within about a second.
constexpr double kEnemyBarPace = 5.6;
// Speeds are in HP per second; this one keeps the last small gap from crawling.
constexpr int64_t kEnemyBarSlowest = 5000;
// The top speed is this or 90 percent of the enemy's maximum HP, whichever is larger, so bosses
// with huge HP do not lag behind.
constexpr int64_t kEnemyBarFastestFloor = 500000;
constexpr int64_t kEnemyBarFastestShare = 90;
constexpr float kComboTimeOut = 3;
constexpr std::string_view kBarrierColour = "f5a530";
constexpr Color kReady = Color::Hex(0xd01010);

// A maximum of 0 or less gives an empty bar instead of a division by zero, and values above the
// maximum stop at a full one.
double Ratio(int64_t current, int64_t max) {
    return max <= 0 ? 0 : std::min(static_cast<double>(current) / static_cast<double>(max), 1.0);
}

std::string WholeNumber(double value) {
    return fmt::format("{:.0f}", value);
}

}  // namespace

// Lands exactly on the target once it is within reach: from 100 towards 130, a step of 20 gives
// 120 and a step of 40 gives 130, not 140.
int64_t GameView::MoveTowardsLong(int64_t current, int64_t target, int64_t maxDelta) {
    if (std::llabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

void GameView::OnStart() {
    // Taking the HP over here keeps the first OnUpdate from rolling the bar up from an old value.
    tmpPlayerHP = GlobalParam::PlayerHP;
    ShowHPBar(Bars::PartyHP, GlobalParam::PlayerMaxHP, tmpPlayerHP);
    ShowLimitText(GlobalParam::nowLimitBreakPoint);
    if (GlobalParam::charengeDungeonFlg) {
        const int cut = RunGround::Challenge()[ChallengeCol::BurstTimeCut];
        // Only a cut above 0 replaces the usual drain value.
        if (cut > 0) downLimitBreakTimeNum = static_cast<float>(cut);
    }
    // The leader skill's value is in hundredths of a second: 150 makes the combo last 1.5 + 3 =
    // 4.5 seconds.
    comboTimeOut_ =
        static_cast<float>(GlobalParam::leaderSkillParam[LeaderSkillType::ViewDelay]) / 100.f + kComboTimeOut;
}

void GameView::OnUpdate() {
    if (GlobalParam::PlayerHP != tmpPlayerHP) ShowPlayerHPBar();
    if (GlobalParam::EnemyHP != tmpEnemyHP) FollowEnemyBar(GlobalParam::EnemyHP, tmpEnemyHP, Bars::EnemyHP);
    if (GlobalParam::nowLimitBreakPoint != tmpLimitBar) ShowLimitBreakBar();
    if (GlobalParam::PlayerVariier != tmpPlayerVarier) ShowPlayerVarrierBar();
    if (GlobalParam::EnemyVariier != tmpEnemyVarier)
        FollowEnemyBar(GlobalParam::EnemyVariier, tmpEnemyVarier, Bars::EnemyBarrier);
    if (GlobalParam::limitBreakFlg) DrainLimitBreak();
}

// Takes the value to draw as an argument because the bars pass through in-between values; the
// party's text ignores it and is built from tmpPlayerHP.
void GameView::ShowHPBar(int type, int64_t maxHP, int64_t currentHP) {
    const auto ratio = static_cast<float>(Ratio(currentHP, maxHP));
    switch (type) {
        case Bars::PartyHP: partyBar_.fill->SetValue(ratio); return ShowPartyHPText();
        case Bars::EnemyHP:
            enemyBar_.fill->SetValue(ratio);
            enemyHPText_->SetText(GlobalParam::GetNum(std::max<int64_t>(currentHP, 0)));
            return;
        case Bars::PartyBarrier: partyBar_.barrier->SetValue(ratio); return ShowPartyHPText();
        case Bars::EnemyBarrier: enemyBar_.barrier->SetValue(ratio); return;
        default: return;
    }
}

// The text always says where the HP is going, while the bar is on its way there.
void GameView::ShowPartyHPText() {
    const std::string hp = WholeNumber(static_cast<double>(tmpPlayerHP));
    const std::string max = WholeNumber(static_cast<double>(GlobalParam::PlayerMaxHP));
    if (GlobalParam::PlayerVariier <= 0) return HPText->SetText(hp + "/" + max);
    HPText->SetText(fmt::format(
        "{} {}/{}", hp, LocaraizeText::Colored(fmt::format("({})", GlobalParam::PlayerVariier), kBarrierColour), max));
}

// The enemy's bar is drawn full and tmpEnemyHP set to match; if EnemyHP is lower, OnUpdate lets
// the bar roll down from there. The party's bars are drawn from the tmp values.
void GameView::SetHP() {
    tmpEnemyHP = GlobalParam::EnemyMaxHP;
    tmpEnemyVarier = GlobalParam::EnemyVariier;
    ShowHPBar(Bars::EnemyHP, GlobalParam::EnemyMaxHP, GlobalParam::EnemyMaxHP);
    ShowHPBar(Bars::EnemyBarrier, GlobalParam::EnemyMaxHP, tmpEnemyVarier);
    ShowHPBar(Bars::PartyHP, GlobalParam::PlayerMaxHP, tmpPlayerHP);
    ShowHPBar(Bars::PartyBarrier, GlobalParam::PlayerMaxHP, tmpPlayerVarier);

    const float max = GlobalParam::maxLimitBreakPoint;
    limitBreakSlider->SetValue(max > 0 ? tmpLimitBar / max : 0);
    ShowLimitText(tmpLimitBar);
    tmpLimitBar = GlobalParam::nowLimitBreakPoint;
    // A gauge that is already full is announced here, unless redyLimitBreakFlg shows that this has
    // happened.
    if (max > 0 && tmpLimitBar >= max && !redyLimitBreakFlg) LimitBreakRedy();
}

void GameView::ShowPlayerHPBar() {
    // An older roll has to stop first, or two tweens would set the same bar.
    Tween::Kill("PlayerHP");
    // Starts from the previous target, not from where the bar is: with hits from 1000 to 700 and
    // then to 500, the second roll begins at 700.
    const auto from = static_cast<double>(tmpPlayerHP);
    // The clamp is written back to the global, so HP below zero does not outlast this call.
    GlobalParam::PlayerHP = std::max<int64_t>(GlobalParam::PlayerHP, 0);
    // Set before the tween begins; otherwise OnUpdate would see a difference on the next frame and
    // start the roll again.
    tmpPlayerHP = GlobalParam::PlayerHP;
    Tween::On(Object())
        .Value(from, static_cast<double>(tmpPlayerHP), kPartyBarSeconds, Ease::OutCubic,
               [this](double hp) { ShowHPBar(Bars::PartyHP, GlobalParam::PlayerMaxHP, static_cast<int64_t>(hp)); })
        .Id("PlayerHP");
}

void GameView::ShowPlayerVarrierBar() {
    Tween::Kill("PlayerVariier");
    const auto from = static_cast<double>(tmpPlayerVarier);
    tmpPlayerVarier = GlobalParam::PlayerVariier;
    Tween::On(Object())
        .Value(from, static_cast<double>(tmpPlayerVarier), kPartyBarSeconds, Ease::OutCubic,
               [this](double barrier) {
                   ShowHPBar(Bars::PartyBarrier, GlobalParam::PlayerMaxHP, static_cast<int64_t>(barrier));
               })
        .Id("PlayerVariier");
}

void GameView::FollowEnemyBar(int64_t target, int64_t& shown, int type) {
    const int64_t fastest = std::max(kEnemyBarFastestFloor, GlobalParam::EnemyMaxHP * kEnemyBarFastestShare / 100);
    const double gap = static_cast<double>(std::llabs(target - shown));
    // The clamp needs its lower bound below its upper one, which holds because the top speed is at
    // least kEnemyBarFastestFloor.
    const double pace =
        std::clamp(gap * kEnemyBarPace, static_cast<double>(kEnemyBarSlowest), static_cast<double>(fastest));
    const auto step = static_cast<int64_t>(pace * Time::Delta());
    shown = MoveTowardsLong(shown, target, step);
    ShowHPBar(type, GlobalParam::EnemyMaxHP, shown);
}

void GameView::ShowLimitBreakBar() {
    Tween::Kill("LimitBreak");
    const float from = tmpLimitBar;
    tmpLimitBar = GlobalParam::nowLimitBreakPoint;
    Tween::On(Object())
        .Value(from, tmpLimitBar, kPartyBarSeconds, Ease::OutCubic,
               [this](double value) {
                   const float max = GlobalParam::maxLimitBreakPoint;
                   limitBreakSlider->SetValue(max > 0 ? static_cast<float>(value) / max : 0);
                   ShowLimitText(static_cast<float>(value));
               })
        .Id("LimitBreak");
}

void GameView::ShowLimitText(float value) {
    const float max = GlobalParam::maxLimitBreakPoint;
    // 30 points of 120 show as 25%; points beyond the maximum still show as 100%.
    const float percent = max > 0 ? std::clamp(value / max * 100, 0.f, 100.f) : 0;
    limitBreakText->SetText(fmt::format("{:.0f}%", percent));
}

void GameView::ShowEnemyTurn() {
    enemyAttackTurn->SetText(std::to_string(std::max(GlobalParam::enemyAttackTurn, 0)));
    // The last shot before the enemy strikes is a warning.
    enemyAttackTurn->SetColor(GlobalParam::enemyAttackTurn <= 1 ? theme::kBad : theme::kCream);
}

void GameView::ShowSlotCoint() {
    // The casts keep the fraction: 25 coins of 100 fill a quarter, where whole numbers would give
    // 0.
    slotBar->SetValue(GlobalParam::slotCoinMaxCount > 0 ? static_cast<float>(GlobalParam::slotCoinCount) /
                                                              static_cast<float>(GlobalParam::slotCoinMaxCount)
                                                        : 0);
}

void GameView::ShowSlotGauge(bool shown) {
    slotPanel_->SetActive(shown);
}

void GameView::ShowEnemyHPBar(bool shown) {
    enemyHPBar_->SetActive(shown);
}

void GameView::ShowRoomsLabel(std::string_view text) {
    nokoriText->SetText(text);
}

void GameView::ShowEnemyBroken(bool broken) {
    Tween::Kill("EnemyBroken");
    enemyBar_.fill->color = broken ? Color::Hex(0xffb347) : kWhite;
    GameObject& track = *enemyBar_.fill->Object().Parent()->Parent();
    // The stopped pulse may have left the track at any size up to 1.04, so it is put back to 1
    // before a new pulse or none.
    track.scale = Vec3(1);
    if (broken) Tween::On(track).Scale(1, 1.04f, 0.35f, Ease::InOutSine).Yoyo().Id("EnemyBroken");
}

// comboCount is the running combo and tmpComboCount the number last shown; each has its own
// routine to reset it, and both waits start again with a new hit.
void GameView::ShowCombo() {
    if (Fighting::RunIsOver()) return;
    ++GlobalParam::comboCount;
    // Counts that do not beat the stored record leave maxComboCount alone.
    if (GlobalParam::comboCount > Saved::Count(Key::GiftMissonProgress(3)))
        maxComboCount = std::max(maxComboCount, GlobalParam::comboCount);

    if (GlobalParam::comboCount > tmpComboCount) {
        tmpComboCount = GlobalParam::comboCount;
        comboCountText_->SetText(std::to_string(tmpComboCount));
        comboBonusText_->SetText(fmt::format("+{}%", GetState::GetConboBairitu()));
        comboDamageText_->SetText(GlobalParam::GetNum(GlobalParam::allDamage));
        // A single hit is not shown as a combo: the second one opens the panel, and later ones
        // only bounce the number.
        if (tmpComboCount == 2) {
            comboPanel_->SetActive(true);
            theme::Pop(*comboPanel_);
        } else if (tmpComboCount > 2) {
            Tween::On(*comboCountText_->Object().Parent()).Scale(1.35f, 1, 0.25f, Ease::OutBack).Unscaled();
        }
        StopRoutine("hideComboText");
        StartRoutine("hideComboText", HideComboText());
    }
    StopRoutine("hideCombo");
    StartRoutine("hideCombo", HideCombo());
}

Routine GameView::HideComboText() {
    co_await WaitSeconds(comboTimeOut_);
    comboPanel_->SetActive(false);
    // Back to 0 so that the next combo's first hit counts as larger and is taken over again.
    tmpComboCount = 0;
}

Routine GameView::HideCombo() {
    co_await WaitSeconds(comboTimeOut_);
    GlobalParam::comboCount = 0;
    // The damage total belongs to the combo, so it ends with the count.
    GlobalParam::allDamage = 0;
}

// Stopping the routine keeps its old wait from cutting a later combo short. The panel's own
// routine goes on, so the last number stays visible until its time is up.
void GameView::EndCombo() {
    StopRoutine("hideCombo");
    GlobalParam::comboCount = 0;
    GlobalParam::allDamage = 0;
    tmpComboCount = 0;
}

// Acts as a toggle: a call while the window is open closes it, whichever skill was asked for.
// partyID is a party slot, or kEnemySlot for the enemy.
void GameView::ShowSkillWindow(int skillID, int partyID) {
    auto& sound = *Hub().soundController;
    if (skillWindow->IsActive()) {
        sound.SoundPlay(Sfx::Close);
        return HideSkillWindow();
    }
    sound.SoundPlay(Sfx::Button);
    skillWindow->SetActive(true);
    const bool enemy = partyID == GlobalParam::kEnemySlot;
    nameText->Object().SetActive(!enemy);
    CTTextObj->SetActive(true);
    // An enemy skill that was ready may have left this text in kReady.
    skillText[2]->SetColor(theme::kInk);
    if (!enemy) nameText->SetText(LocaraizeText::UnitName(GlobalParam::PartyUnitID[partyID]));

    if (!PlayerData::SkillDatas.Has(skillID)) {
        skillText[0]->SetText(LocaraizeText::Label("battle.noSkill"));
        skillText[1]->SetText(LocaraizeText::Label("battle.noSkillText"));
        skillText[2]->SetText("-");
    } else {
        skillText[0]->SetText(LocaraizeText::SkillName(skillID));
        skillText[1]->SetText(AbirtyText::BuildSkillText(skillID, !enemy));
        if (enemy) {
            // The enemy's number is its live countdown, not shown below 0; a party member's is the
            // fixed charge from the skill table.
            skillText[2]->SetText(std::to_string(std::max(GlobalParam::enemySkillChageNum, 0)));
            if (GlobalParam::enemySkillChageNum <= 0) skillText[2]->SetColor(kReady);
            return;
        }
        skillText[2]->SetText(std::to_string(PlayerData::SkillDatas[skillID][SkillCol::Charge]));
    }
    // The leader skill is explained only along with the unit in slot 0.
    if (partyID != 0) return;
    leaderSkillWindow->SetActive(true);
    leaderSkillText[0]->SetText(LocaraizeText::LeaderSkillName(GlobalParam::leaderSkillId));
    leaderSkillText[1]->SetText(
        AbirtyText::BuildLeaderSkillText(GlobalParam::leaderSkillId, GlobalParam::leaderSkillLevel));
}

void GameView::HideSkillWindow() {
    skillWindow->SetActive(false);
    leaderSkillWindow->SetActive(false);
}

void GameView::InstanceEff(int effID, int posID) {
    if (effID == EffectId::None) return;
    // Position numbers outside the table are pulled to its ends: -3 uses the first anchor, one
    // that is too large the last.
    const Vec3 place = FieldDimensions::kEffectAnchors[std::clamp<size_t>(static_cast<size_t>(std::max(posID, 0)), 0,
                                                                          FieldDimensions::kEffectAnchors.size() - 1)];
    // Ids up to Smash come from the pool and show nothing when there is none; higher ids go to
    // Effects::Play.
    if (effID <= EffectId::Smash) {
        if (Hub().Pool) Hub().Pool->InstangeAttackEff(place, effID);
        return;
    }
    Effects::Play(effID, place);
}

void GameView::CameraShake() {
    if (GlobalParam::camerashakeFlg) return;
    // Without a main camera there is nothing to shake, and the call does nothing.
    if (Camera* camera = Camera::Main()) camera->Shake();
}
