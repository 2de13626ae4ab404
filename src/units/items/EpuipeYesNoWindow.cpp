/*
 * Asks the player to confirm one enhancement step of an item and shows what it would change.
 * ShowKyoukaWindow picks the stone, checks the stock and fills the rows; YesButton then passes the
 * remembered item and stone to the window that asked, which carries out the step.
 */
#include "units/items/EpuipeYesNoWindow.h"

#include "data/Table.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/sound/SoundController.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "units/items/MaterialPlate.h"
#include "units/items/MaterialWindow.h"

namespace {

// The last step that each tier of stone takes: piece, stone, fine stone.
constexpr std::array kLastStepOfTier = {3, 6, 8};

// The order here is the order of the rows, for before and after alike.
std::array<int64_t, EpuipeYesNoWindow::kStatRows> Shown(const ItemRecord& item) {
    return {item.ATK, item.DEF, item.HP, item.totalParam, item.param3};
}

}  // namespace

// Steps up to 3 give tier 0, 4 to 6 tier 1, 7 and 8 tier 2; from 9 on there is no stone and the
// result is kNone.
int EpuipeYesNoWindow::StoneTier(int kyoukaKaisuu) {
    for (int tier = 0; tier < std::ssize(kLastStepOfTier); ++tier) {
        if (kyoukaKaisuu <= kLastStepOfTier[tier]) return tier;
    }
    return kNone;
}

bool EpuipeYesNoWindow::ChakeHaveKyoukaItem(int kyoukaKaisuu) {
    // Stored even when the check fails; YesButton later hands on this value.
    kyoukaItemID = StoneTier(kyoukaKaisuu);
    if (kyoukaItemID != kNone && Wallet::Stock(Key::KyoukaItem(kyoukaItemID)) > 0) return true;
    Hub().ararrtControoler->ShowArrart(Alert::NotEnoughMaterials);
    return false;
}

void EpuipeYesNoWindow::ShowKyoukaWindow(int dataIndex, MaterialWindow& from) {
    tmpDataIndex = dataIndex;
    from_ = &from;
    ItemRecord item = GetState::ItemDatas(dataIndex);
    const int step = item.kyoukakaisuu;
    // Tested first, so that a finished item gets its own alert instead of the one about materials.
    if (StoneTier(step) == kNone) return Hub().ararrtControoler->ShowArrart(Alert::CannotEnhanceFurther);
    if (!ChakeHaveKyoukaItem(step)) return;

    Hub().soundController->SoundPlay(Sfx::Button);
    SetActive(true);
    text->SetText(LocaraizeText::Label("items.stonePrompt", MaterialPlate::ItemLine(item)));
    beforeParam = Shown(item);
    // Works on the local record, so the preview saves nothing. The old values must be taken before
    // this call.
    GetState::GetItemGreadNum(item, step + 1);
    afterParam = Shown(item);
    for (int row = 0; row < kStatRows; ++row) SetParam(row);
}

void EpuipeYesNoWindow::SetParam(int num) {
    const int64_t before = beforeParam[num];
    const int64_t after = afterParam[num];
    std::string shown = std::to_string(after);
    // 120 to 150 shows "150 (+30)"; an unchanged value shows no bracket.
    if (after > before) shown += " (" + LocaraizeText::Colored(fmt::format("+{}", after - before), "00ee88") + ")";
    // The difference is negative here and brings its own minus sign.
    if (after < before) shown += " (" + LocaraizeText::Colored(after - before, "ff0000") + ")";
    paramText[num]->SetText(shown);
}

void EpuipeYesNoWindow::YesButton() {
    SetActive(false);
    // Relies on ShowKyoukaWindow having set from_, which this window does not own.
    from_->DoItemUpGread(tmpDataIndex, kyoukaItemID);
}

void EpuipeYesNoWindow::NoButton() {
    SetActive(false);
    Hub().soundController->SoundPlay(Sfx::Close);
}
