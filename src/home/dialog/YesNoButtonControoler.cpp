/*
 * Asks a yes/no question and carries out the answer. ShowYesNoWindow stores the question and its
 * param, and Button1 and Button2 later act on those stored values, so a second question shown
 * before the answer replaces the first. Most answers are handed on to other windows through Hub;
 * dismantling, giving up and entering the treasury are done here. ChangeSean fades the screen and
 * loads the next scene after a delay, and other code may call it too.
 */
#include "home/dialog/YesNoButtonControoler.h"

#include "battle/hud/GameView.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/Upgrade.h"
#include "home/HomeControoler.h"
#include "home/bonus/ADController.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/dialog/BulkDismantle.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/SceneNames.h"
#include "state/TimeHold.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/FadeSheet.h"
#include "theme/Marks.h"
#include "units/detail/WeaponLevelUpWindow.h"
#include "units/items/MaterialWindow.h"
#include "units/list/UnitListWindow.h"
#include "units/orbs/OrbWindow.h"
#include "units/smithy/BlackSmithWindow.h"

namespace {

constexpr float kSecondsToLeave = 2;
// Tabs that have a name: the rows from UiText::Equipment on must follow the order of the tabs.
constexpr int kListTabs = 4;

}  // namespace

void YesNoButtonControoler::ShowYesNoWindow(Question question, int param) {
    SetActive(true);
    type = question;
    param1 = param;
    // Wording reads type and param1, so both must be set by now.
    text->SetText(Wording());
    // Set for each question, because the one dialog is reused and would otherwise keep the button
    // of the question before.
    acsesarryPageButton->SetActive(type == Question::RemoveAllEquipment &&
                                   Prefs::HasKey(Key::MusouPower(Upgrade::ChallengeUnlock)));
    if (type == Question::DismantleItems || type == Question::DismantleOrbs)
        GlobalParam::windowOpenFlg[GlobalParam::kSubWindow] = false;
}

std::string YesNoButtonControoler::Wording() const {
    using namespace LocaraizeText;
    const auto naming = [](int row, std::string_view name) { return Ui(row, Colored(name, "ffcc00")); };
    switch (type) {
        case Question::GemBonus: return Ui(UiText::ConfirmGemBonus);
        case Question::GiveUp: return Ui(UiText::ConfirmGiveUp);
        // A tab outside 0 to 3, such as the default -1, leaves the name empty instead of reading a
        // row that belongs to something else.
        case Question::DismantleItems:
            return naming(UiText::ConfirmSellAll,
                          param1 >= 0 && param1 < kListTabs ? Ui(UiText::Equipment + param1) : "");
        case Question::RemoveAllEquipment: return Ui(UiText::ConfirmRemoveEquipment);
        case Question::AutoEquip: return Ui(UiText::ConfirmAutoEquip);
        case Question::DismantleOrbs: return naming(UiText::ConfirmSellAll, Ui(UiText::Accessory));
        // The stock is read when the question is asked, so the player sees how many invitations
        // are left before spending one.
        case Question::EnterTreasury:
            return Ui(UiText::ConfirmEnterTreasury) + "\n\n" +
                   Colored(fmt::format("{}:{}", Ui(UiText::Invitation), Wallet::Stock(Key::BunasGatyaTcikets)),
                           "ffee88");
        case Question::ResetLevel: return naming(UiText::ConfirmLevelReset, UnitName(param1));
        case Question::ChangeUpgradePoints:
        case Question::ResetUpgrades: break;
    }
    return text->GetText();
}

// Where an answer is carried out by another window, the dialog closes first. The methods of this
// class close it themselves, since EnterTreasury may refuse and then leaves it open.
void YesNoButtonControoler::Button1() {
    switch (type) {
        case Question::GemBonus:
            CloseYesNoWindow();
            return Hub().aDController->ShowAdMoviewButton(ADController::kGemBonus);
        case Question::GiveUp: return GiveUp();
        case Question::DismantleItems: return DismantleItems();
        case Question::DismantleOrbs: return DismantleOrbs();
        case Question::RemoveAllEquipment: CloseYesNoWindow(); return UnitList().DoEpuipeParge();
        case Question::AutoEquip: CloseYesNoWindow(); return UnitList().DoAutoEquipe();
        case Question::EnterTreasury: return EnterTreasury();
        case Question::ResetLevel: CloseYesNoWindow(); return Hub().homeControoler->unitDetealWindow->DoLevelReset();
        case Question::ChangeUpgradePoints:
        case Question::ResetUpgrades: return;
    }
}

// The window under the dialog stays open, and so keeps its hold on the menu.
void YesNoButtonControoler::Button2() {
    CloseYesNoWindow();
    // Both answers to GiveUp release the Pause hold, here and in GiveUp(). Another way out of that
    // question would have to do so too, or the hold would remain.
    if (type == Question::GiveUp) return TimeHold::Release(TimeHold::Reason::Pause);
    if (type == Question::DismantleItems) GlobalParam::windowOpenFlg[GlobalParam::kSubWindow] = false;
    Hub().soundController->SoundPlay(Sfx::Close);
}

void YesNoButtonControoler::AllAccesaryPageButton() {
    CloseYesNoWindow();
    UnitList().AllAcceSallyPage();
}

// While togijyouFlg is set the arena's own unit list is the one to act on. Both lists belong to
// the home screen, so homeControoler must exist.
UnitListWindow& YesNoButtonControoler::UnitList() {
    HomeControoler& home = *Hub().homeControoler;
    return GlobalParam::togijyouFlg ? *home.TogijyouuUnitListWindow : *home.unitListWindow;
}

void YesNoButtonControoler::DismantleItems() {
    // param1 still holds the tab that the question was asked about, whatever the list shows now.
    const BulkDismantle::Materials gained = BulkDismantle::Items(param1);
    GoldCounter& counter = *Hub().goldCounter;
    // A material that yielded nothing gets no notice. The first argument keeps the two apart, 0
    // for common and 1 for rare.
    if (gained.common > 0) counter.ShowGetItemInfo(0, theme::Goods::EnhancementStone, gained.common);
    if (gained.rare > 0) counter.ShowGetItemInfo(1, theme::Goods::RareEnhancementStone, gained.rare);
    MaterialWindow& list = *Hub().homeControoler->shopSellWindow;
    // The list has just grown shorter, so it is opened again from the top rather than at its old
    // position.
    list.scrollPos = 0;
    list.OpenBuyParkWindow();
    FinishDismantling();
}

void YesNoButtonControoler::DismantleOrbs() {
    if (const int64_t stones = BulkDismantle::Orbs(); stones > 0)
        Hub().goldCounter->ShowGetItemInfo(0, theme::Goods::MagicStone, stones);
    HomeControoler& home = *Hub().homeControoler;
    OrbWindow& list = *home.sellOrbWindow;
    list.scrollPos = 0;
    list.OpenBuyParkWindow();
    // The magic stones were paid into the wallet by Orbs(), so the smithy is told to show its
    // points anew.
    home.blackSmithWindow->ShowHaveGatyaPointWindow();
    FinishDismantling();
}

void YesNoButtonControoler::FinishDismantling() {
    Hub().soundController->SoundPlay(Sfx::Trade);
    CloseYesNoWindow();
    GlobalParam::windowOpenFlg[GlobalParam::kSubWindow] = false;
}

// Loads no scene: it sets the state that ends the run and closes the dialog. The Resurrect value
// is cleared before the health drops to zero.
void YesNoButtonControoler::GiveUp() {
    GlobalParam::leaderSkillParam[LeaderSkillType::Resurrect] = 0;
    Hub().gameView->ForgetBestCombo();
    TimeHold::Release(TimeHold::Reason::Pause);
    GlobalParam::PlayerHP = 0;
    GlobalParam::nextStep = STEP::GAMEOVER;
    CloseYesNoWindow();
}

void YesNoButtonControoler::EnterTreasury() {
    // Both refusals come before anything changes: no invitation is spent, no flag is set and the
    // dialog stays open under the toast.
    if (Wallet::Stock(Key::BunasGatyaTcikets) < 1) return Hub().ararrtControoler->ShowArrart(Alert::NoInvitation);
    if (GlobalParam::totalCost > GlobalParam::maxCost) return Hub().ararrtControoler->ShowArrart(Alert::CostOver);

    Hub().soundController->SoundPlay(Sfx::RunStart);
    CloseYesNoWindow();
    // This merely starts the fade and the timer. The flags below and the payment are in place well
    // before the battle loads two seconds later.
    ChangeSean(false);
    // The three flags tell the battle which kind of run it is, so the other two are cleared along
    // with setting this one. StartTougijyou in DungeonControoler does the same for the arena.
    GlobalParam::charengeDungeonFlg = false;
    GlobalParam::togijyouFlg = false;
    GlobalParam::ferverDungeonFlg = true;
    Wallet::Pay(Key::BunasGatyaTcikets, 1);
}

void YesNoButtonControoler::ChangeSean(bool homeFlg) {
    // exchange returns the old value: the first call sees false and goes on, later ones see true
    // and return. Nothing here resets it, so a dialog can leave once.
    if (std::exchange(leaving_, true)) return;
    // The fade is given 1.4 of the two seconds, which leaves 0.6 before the scene changes.
    moveBackSeet->Lower(kSecondsToLeave * 0.7f);
    if (homeFlg) {
        Invoke("MoveHome", kSecondsToLeave, [this] { MoveHome(); });
    } else {
        // EnterTreasury has already hidden the dialog when it gets here, so the timer has to fire
        // on an inactive object.
        Invoke("GoToFloor", kSecondsToLeave, [this] { GoToFloor(); });
    }
}

void YesNoButtonControoler::GoToFloor() {
    // The flag is global and would outlast the scene, so it is cleared before the battle loads.
    GlobalParam::windowOpenFlg[GlobalParam::kMainWindow] = false;
    Scene::Load(SceneName::Battle);
}

void YesNoButtonControoler::MoveHome() {
    Scene::Load(SceneName::Home);
}
