/*
 * Shows one mission's progress and pays its reward when the button is tapped. ShowPlate reads the
 * state anew from MissionRules and the mission table, so GetGiftButton calls it again after a
 * claim to bring the plate up to date. The window is told of the claim last, when the reward is
 * booked and the plate shows the new state.
 */
#include "home/missions/MissionPlate.h"

#include <fmt/format.h>

#include <array>

#include "data/GameData.h"
#include "data/ids/MissionId.h"
#include "home/HomeControoler.h"
#include "home/missions/MissionRules.h"
#include "home/missions/MissiontWindowControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "platform/ui/Ui.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Button.h"
#include "theme/Marks.h"
#include "units/recruit/GatyaControoler.h"

namespace {

// By MissionId.
constexpr std::array kLabels = {UiText::MissionClearFloor,   UiText::MissionCollectChests, UiText::MissionRecruitUnits,
                                UiText::MissionCombo,        UiText::MissionClearTrials,   UiText::MissionCombatPower,
                                UiText::MissionClaimBonuses, UiText::MissionClearArena};

}  // namespace

// Works on ID, so ShowPlate has to store the new id before it asks for the text.
std::string MissionPlate::missionTextBuild(int clearNum) {
    return LocaraizeText::Ui(kLabels.at(ID), MissionRules::Target(ID, clearNum));
}

void MissionPlate::ShowPlate(int id) {
    using LocaraizeText::Ui;
    ID = id;
    const int claims = MissionRules::Claims(id);
    const int64_t progress = MissionRules::Progress(id);
    const int64_t target = MissionRules::Target(id, claims);
    const int reward = GameData::GiftMissionDatas[id][MissionCol::Reward];
    // Only a picture: the goods announced after a claim are those that Claim returns, so the two
    // must agree.
    icon->sprite = theme::normalItemsAtlas(id == MissionId::ArenaRanks ? theme::Goods::ScoutTicket : theme::Goods::Gem);

    const bool complete = MissionRules::IsComplete(id);
    // A finished mission stays unclaimable even when its progress is past the target.
    button->interactable = !complete && progress >= target;
    button->SetTone(button->interactable ? theme::Tone::Gold : theme::Tone::Slate);
    button->SetLabel(complete ? "MAX" : fmt::format("x{}", reward));
    completeMark_->SetActive(complete);
    missionText->SetText(complete ? Ui(UiText::MissionComplete) : missionTextBuild(claims));
    missionProgrresText->SetText(complete ? fmt::format("{} : {}", Ui(UiText::Progress), progress)
                                          : fmt::format("{} : {}/{}", Ui(UiText::Progress), progress, target));
    // A target of 0 or less gives a full bar and spares a division by zero. Progress of 30 towards
    // 50 gives 0.6.
    progressBar_->SetValue(complete || target <= 0 ? 1 : static_cast<float>(progress) / static_cast<float>(target));
}

void MissionPlate::GetGiftButton() {
    if (!MissionRules::CanClaim(ID)) return;
    const int reward = GameData::GiftMissionDatas[ID][MissionCol::Reward];
    const int goods = MissionRules::Claim(ID);
    Hub().goldCounter->ShowGetItemInfo(0, goods, reward);
    ShowPlate(ID);
    Hub().soundController->SoundPlay(Sfx::Reward);
    // The tavern may not be there, and then only its line and its face are left out.
    if (GatyaControoler* tavern = Hub().homeControoler->gatyaControoler) {
        tavern->shopText->SetText(LocaraizeText::Ui(UiText::MissionWellDone));
        tavern->ShowFace(GatyaControoler::kDelighted);
    }
    window_->Claimed();
}
