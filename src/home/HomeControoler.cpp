/*
 * Starts the home screen: settles the save, clears the modes, loads the player's data, and then
 * either leaves for another scene or brings the screen up to date. Each Scene::Load is followed at
 * once by a return, so the rest of the setup is skipped. Refresh runs last because its parts read
 * the state prepared before it.
 */
#include "home/HomeControoler.h"

#include "data/Table.h"
#include "home/WindowLocks.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/missions/MissionRules.h"
#include "home/purse/GoldCounter.h"
#include "home/screen/Showcase.h"
#include "home/settings/SettingWindow.h"
#include "home/startup/SaveRepairs.h"
#include "home/startup/StartUp.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/records/ItemDataManager.h"
#include "state/text/LocaraizeText.h"
#include "theme/CountBadge.h"
#include "theme/FadeSheet.h"
#include "units/smithy/BlackSmithWindow.h"

namespace {

constexpr Color kNoTickets{1, 0, 0, 1};

// Nothing of the last run, and no lock of the last visit, reaches into this one.
void ForgetModes() {
    GlobalParam::togijyouFlg = false;
    GlobalParam::charengeDungeonFlg = false;
    GlobalParam::ferverDungeonFlg = false;
    GlobalParam::loginAdButton = false;
    GlobalParam::windowOpenFlg = {};
}

}  // namespace

void HomeControoler::OnCreate() {
    StartUp::UndoDemoEarnings();
    Hub().ClearSpriteCache();
    Hub().yesNoButtonControoler->moveBackSeet->Lift();
    RepairOldSave();
    // Without this flag there is no game data yet: it is created here, and the opening story is
    // loaded before anything below reads it.
    if (!Saved::Flag(Key::GameDataInstance)) {
        GetState::GameDataInstance();
        return Scene::Load(SceneName::Event);
    }

    // This has to run before RestoreRunKind, or it would wipe whatever mode flags that call puts
    // back.
    ForgetModes();
    settingWindow->LoadSetting();
    ItemDataManager::LoadAllItemsToCache();
    GetState::GetPlayerStatsu();
    GetState::GetMaterialDataList(kNone, false, kNone);
    if (StartUp::RestoreRunKind()) return Scene::Load(SceneName::Battle);

    GlobalParam::areaID = 0;
    GlobalParam::nowRoomID = 0;
    if (const int guide = StartUp::DueGuide(); guide != kNone) {
        // ForgetModes clears the window locks, so this one can only be taken after it.
        MainWindowLock() = true;
        ShowGuideOnce(guide);
    }
    Refresh();
}

void HomeControoler::Refresh() {
    CheckReviewWindow();
    ShowUnit();
    CheckMissonComplate();
    CheckCharangeDungeon();
    ShowBunasdungeonButton();
    CheckMaxItems();
    blackSmithWindow->CheckKajiyaBage();

    Hub().goldCounter->SetBattlePower();
}

void HomeControoler::ShowUnit() {
    showcase_->ShowUnit();
}

void HomeControoler::CheckMissonComplate() {
    const int ready = MissionRules::ReadyCount();
    for (const auto& badge : missionBages) badge->Show(ready);
}

void HomeControoler::ShowBunasdungeonButton() {
    // The button waits for its guide to be seen, while the ticket count is updated either way.
    bunasDungeonButton_->SetActive(Saved::GuideSeen(GuideId::TreasuryUnlocked));
    const int tickets = Wallet::Stock(Key::BunasGatyaTcikets);
    bunasTicketText_->SetText("x" + std::to_string(tickets));
    bunasTicketText_->SetColor(tickets > 0 ? kWhite : kNoTickets);
}

void HomeControoler::CheckMaxItems() {
    // An index of kNone means that no slot is free. Equipment goes first: if both stores are full,
    // only its notice shows. If neither is full, the text is still set, but its parent is hidden.
    const bool itemsFull = GetState::GetItemDataIndex() == kNone;
    arrartText_->Object().Parent()->SetActive(itemsFull || GetState::GetOrbDataIndex() == kNone);
    arrartText_->SetText(LocaraizeText::Ui(itemsFull ? UiText::EquipmentFullNotice : UiText::AccessoriesFullNotice));
}
