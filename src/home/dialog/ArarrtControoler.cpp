/*
 * Shows the toast: it looks up the wording, sound and colour of an alert, starts the tween and
 * sets a timer that plays it backwards. MessageOf is the table behind it, and ShowArrart applies
 * what the table returns. An alert that names a number or a unit reads it from arrartParam, which
 * the two-argument ShowArrart fills in first. Two alerts also free the sub-window lock.
 */
#include "home/dialog/ArarrtControoler.h"

#include "home/sound/SoundController.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

constexpr float kSecondsShown = 1.5f;
// Tells ShowArrart to play nothing; the two skill link messages use it.
constexpr int kSilent = -1;
constexpr std::string_view kHighlight = "ffcc00";

constexpr Color kWarning = Color::Hex(0xff8a7a);
constexpr Color kReward = theme::kGold;
constexpr Color kDone = theme::kGood;
constexpr Color kUnlock = theme::kSky;

// The defaults describe a refusal, so a case that gives just its text gets the refusing sound and
// the warning colour. Good news has to name both itself.
struct Message {
    std::string text;
    int sound = Sfx::Refuse;
    Color color = kWarning;
};

Message MessageOf(Alert type, int param) {
    using namespace LocaraizeText;
    // The two helpers read the same param differently: withValue prints the number itself,
    // withUnit takes it as a unit's id and prints that unit's name.
    const auto withValue = [param](int row) { return Ui(row, Colored(param, kHighlight)); };
    const auto withUnit = [param](int row) { return Ui(row, Colored(UnitName(param), kHighlight)); };
    switch (type) {
        case Alert::NotEnoughGold: return {Ui(UiText::NotEnoughGold)};
        case Alert::LevelCapReached: return {Ui(UiText::LevelCapReached)};
        case Alert::NotEnoughMagicStones: return {Ui(UiText::NotEnoughMagicStones)};
        case Alert::NotEnoughScoutTickets: return {Ui(UiText::NotEnoughScoutTickets)};
        case Alert::CannotEnhanceFurther: return {Ui(UiText::CannotEnhanceFurther)};
        case Alert::NotEnoughMaterials: return {Ui(UiText::NotEnoughMaterials)};
        case Alert::NoPartySlot: return {Ui(UiText::NoPartySlots)};
        case Alert::GemBonusGranted: return {Ui(UiText::ReceivedGems), Sfx::CoinLands, kReward};
        case Alert::NotEnoughGems: return {Ui(UiText::NotEnoughGems)};
        case Alert::LoginBonusDoubled: return {Ui(UiText::RewardsDoubled), Sfx::CoinLands, kReward};
        case Alert::AccessorySlotLocked: return {Ui(UiText::AccessorySlotLocked, param)};
        case Alert::CannotLevelFurther: return {Ui(UiText::CannotLevelUpFurther)};
        case Alert::LastUnitStays: return {Ui(UiText::CannotRemoveAllUnits)};
        case Alert::CostOver: return {Ui(UiText::CostOverAlert)};
        case Alert::AllEquipmentRemoved: return {Ui(UiText::RemovedAllEquipment), Sfx::Confirm, kDone};
        case Alert::AutoEquipDone: return {Ui(UiText::AutoEquipComplete), Sfx::Confirm, kDone};
        // This text and the recruiting one below are literals, not rows of LocaraizeText, so
        // changes to its rows don't reach them.
        case Alert::ShareRewarded: return {"<color=#33aaff>200ジェム</color>を手に入れました！", Sfx::Confirm, kDone};
        case Alert::NobodyLeftToRecruit: return {"これ以上仲間を募集できません！"};
        case Alert::TrialZoneLocked: return {Ui(UiText::TrialZoneLocked)};
        case Alert::TrialAlreadyCleared: return {Ui(UiText::TrialAlreadyCleared)};
        case Alert::DungeonCostLimit: return {withValue(UiText::DungeonCostLimit)};
        case Alert::SameAccessoryTwice: return {Ui(UiText::SameAccessoryTwice)};
        case Alert::AccessoriesFull: return {Ui(UiText::CannotCarryAccessories)};
        case Alert::NotEnoughSpecialPoints: return {Label("alert.specialPoints")};
        case Alert::NoInvitation: return {Ui(UiText::NoInvitations)};
        case Alert::ArenaLocked: return {Ui(UiText::ArenaLocked)};
        case Alert::NotAvailableYet: return {Ui(UiText::NotAvailableYet)};
        case Alert::CraftingLocked: return {Ui(UiText::AccessoryCraftingLocked)};
        case Alert::LeaderMustBeInParty: return {Ui(UiText::LeaderMustBeInParty)};
        case Alert::CannotLinkWithSelf: return {Ui(UiText::CannotLinkWithSelf)};
        case Alert::SkillLinked: return {withUnit(UiText::SkillLinked), kSilent, kDone};
        case Alert::SkillLinkRemoved: return {Ui(UiText::SkillLinkCanceled), kSilent, kDone};
        case Alert::GearSlotsFull: return {withValue(UiText::GearEquipLimit)};
        case Alert::GearNeedsLevel: return {withValue(UiText::GearNeedsLevel)};
        case Alert::GearLevelUp: return {Ui(UiText::GearLevelUp), Sfx::LevelUp, kReward};
        case Alert::NewGearUnlocked: return {Ui(UiText::NewGearUnlocked), Sfx::RecruitLegendary, kUnlock};
        case Alert::GearLocked: return {Ui(UiText::GearLocked)};
        case Alert::LevelWasReset: return {withUnit(UiText::LevelWasReset), Sfx::Confirm, kDone};
        case Alert::ArenaPartiesMissing: return {Ui(UiText::OrganizeArenaParties)};
    }
    // Reached by a value that has no case, such as a number cast to Alert: the toast then appears
    // without words but with the refusing sound.
    return {};
}

}  // namespace

// The value stays in arrartParam afterwards. A later one-argument call for an alert that takes a
// param therefore shows this value unless the caller sets the field first.
void ArarrtControoler::ShowArrart(Alert type, int param) {
    arrartParam = param;
    ShowArrart(type);
}

// A new alert replaces the one on screen; there is no queue.
void ArarrtControoler::ShowArrart(Alert type) {
    arrartWindow->SetActive(true);
    tween_->Restart();
    // The timer of an earlier toast must go first. Without this, an alert shown one second after
    // another would be hidden by the old timer after half a second instead of 1.5.
    CancelInvoke("HideArrart");
    Invoke("HideArrart", kSecondsShown, [this] { HideArrart(); });

    const Message message = MessageOf(type, arrartParam);
    if (message.sound != kSilent) Hub().soundController->SoundPlay(message.sound);
    text_->SetText(message.text);
    // One colour tints the whole toast: lightened for the words, at full strength for the borders
    // and half transparent for the shadow.
    text_->SetColor(message.color.Lighter(0.45f));
    flame->style.borderTop = flame->style.borderBottom = message.color;
    flame->style.shadowColor = message.color.WithAlpha(0.45f);

    // These two report the end of a bulk action, which held the lock.
    if (type == Alert::AllEquipmentRemoved || type == Alert::AutoEquipDone)
        GlobalParam::windowOpenFlg[GlobalParam::kSubWindow] = false;
}

// The window is not deactivated: running the tween backwards shrinks it to 0.8 and fades it to
// nothing, and the next ShowArrart restarts it from there.
void ArarrtControoler::HideArrart() {
    tween_->PlayBackwards();
}
