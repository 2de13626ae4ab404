#include "home/dialog/YesNoButtonControoler.h"

#include "data/ids/LeaderSkillType.h"
#include "data/ids/Upgrade.h"
#include "home/HomeControoler.h"
#include "home/bonus/ADController.h"
#include "home/dialog/ArarrtControoler.h"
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
#include "units/detail/WeaponLevelUpWindow.h"
#include "units/list/UnitListWindow.h"

namespace {

constexpr float kSecondsToLeave = 2;
constexpr int kListTabs = 4;

// The unit list whose decks are being edited: the arena's or the normal one.
UnitListWindow& UnitList() {
    HomeControoler& home = *Hub().homeControoler;
    return GlobalParam::togijyouFlg ? *home.TogijyouuUnitListWindow : *home.unitListWindow;
}

}  // namespace

void YesNoButtonControoler::ShowYesNoWindow(Question question, int param) {
    SetActive(true);
    type = question;
    param1 = param;
    text->SetText(Wording());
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
        case Question::DismantleItems:
            return naming(UiText::ConfirmSellAll,
                          param1 >= 0 && param1 < kListTabs ? Ui(UiText::Equipment + param1) : "");
        case Question::RemoveAllEquipment: return Ui(UiText::ConfirmRemoveEquipment);
        case Question::AutoEquip: return Ui(UiText::ConfirmAutoEquip);
        case Question::DismantleOrbs: return naming(UiText::ConfirmSellAll, Ui(UiText::Accessory));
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

void YesNoButtonControoler::Button1() {
    switch (type) {
        case Question::GemBonus:
            CloseYesNoWindow();
            return Hub().aDController->ShowAdMoviewButton(ADController::kGemBonus);
        case Question::GiveUp: return GiveUp();
        case Question::DismantleItems: return CloseYesNoWindow();
        case Question::DismantleOrbs: return CloseYesNoWindow();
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
    if (type == Question::GiveUp) return TimeHold::Release(TimeHold::Reason::Pause);
    if (type == Question::DismantleItems) GlobalParam::windowOpenFlg[GlobalParam::kSubWindow] = false;
    Hub().soundController->SoundPlay(Sfx::Close);
}

void YesNoButtonControoler::AllAccesaryPageButton() {
    CloseYesNoWindow();
    UnitList().AllAcceSallyPage();
}

void YesNoButtonControoler::GiveUp() {
    GlobalParam::leaderSkillParam[LeaderSkillType::Resurrect] = 0;
    TimeHold::Release(TimeHold::Reason::Pause);
    GlobalParam::PlayerHP = 0;
    GlobalParam::nextStep = STEP::GAMEOVER;
    CloseYesNoWindow();
}

void YesNoButtonControoler::EnterTreasury() {
    if (Wallet::Stock(Key::BunasGatyaTcikets) < 1) return Hub().ararrtControoler->ShowArrart(Alert::NoInvitation);
    if (GlobalParam::totalCost > GlobalParam::maxCost) return Hub().ararrtControoler->ShowArrart(Alert::CostOver);

    Hub().soundController->SoundPlay(Sfx::RunStart);
    CloseYesNoWindow();
    ChangeSean(false);
    GlobalParam::charengeDungeonFlg = false;
    GlobalParam::togijyouFlg = false;
    GlobalParam::ferverDungeonFlg = true;
    Wallet::Pay(Key::BunasGatyaTcikets, 1);
}

void YesNoButtonControoler::ChangeSean(bool homeFlg) {
    if (std::exchange(leaving_, true)) return;
    moveBackSeet->Lower(kSecondsToLeave * 0.7f);
    if (homeFlg) {
        Invoke("MoveHome", kSecondsToLeave, [this] { MoveHome(); });
    } else {
        Invoke("GoToFloor", kSecondsToLeave, [this] { GoToFloor(); });
    }
}

void YesNoButtonControoler::GoToFloor() {
    GlobalParam::windowOpenFlg[GlobalParam::kMainWindow] = false;
    Scene::Load(SceneName::Battle);
}

void YesNoButtonControoler::MoveHome() {
    Scene::Load(SceneName::Home);
}
