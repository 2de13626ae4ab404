/*
 * Opens, sorts and closes the accessory list for one unit and one slot, either to equip from or to
 * dismantle. The sort and mode buttons change a single piece of state and then go back through
 * OpenWindow, which fetches the data, places the list and fills the cells anew. The slot, mode and
 * unit are kept in the window, so a button can reopen it without asking its first caller again.
 */
#include "units/orbs/OrbWindow.h"

#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Button.h"
#include "units/items/ListSort.h"
#include "units/items/MaterialPlate.h"

namespace {

// The number saved under OrbSortNum is both the index into kSortOrder and the end of the label
// key, items.orbSort0 to items.orbSort2, so a new order needs a row and a label as well.
constexpr int kSortOrders = 3;

using Entry = MaterialDataList;

// An accessory's entry keeps its kind in ATK and its rarity in HP.
constexpr std::array<ListSort, kSortOrders> kSortOrder = {{
    {&Entry::HP, &Entry::ATK, true},
    {&Entry::HP, &Entry::ATK, false},
    {&Entry::ATK, &Entry::HP, true},
}};

SoundController& Sound() {
    return *Hub().soundController;
}

}  // namespace

float OrbWindow::ScrollPosition() const {
    return list_->Position();
}

void OrbWindow::OpenWindow(int pos, int mode, int unit) {
    SetActive(true);
    tmpParkEquipPos = pos;
    type = mode;
    unitID = unit;
    GetListData();
    // PlaceList looks at whether this row is active, so the row is switched before it runs.
    if (equippedRow_) equippedRow_->SetActive(type == ListMode::Equip);
    PlaceList();
    if (type == ListMode::Equip && equipMaterialPlate) {
        equipMaterialPlate->equipPos = pos;
        equipMaterialPlate->windowType = type;
        equipMaterialPlate->InstanceEquipPlate(unit, true);
    }
    if (parkChangeButton) {
        parkChangeButton->SetLabel(LocaraizeText::Label(type == ListMode::Equip ? "items.toSell" : "items.toEquip"));
    }
    list_->SetCount(static_cast<int>(GetState::haveOrbDataList.size()));
    list_->SetPosition(scrollPos);
    emptyText_->Object().SetActive(GetState::haveOrbDataList.empty());
}

void OrbWindow::GetListData() {
    GetState::GetOrbDataList();
    const int order = Prefs::GetInt(Key::OrbSortNum);
    // An order outside 0 to 2 leaves the list as GetOrbDataList built it and the button's label as
    // it was.
    if (order < 0 || order >= kSortOrders) return;
    kSortOrder[order].Apply(GetState::haveOrbDataList);
    sortText->SetText(LocaraizeText::Label(fmt::format("items.orbSort{}", order)));
}

void OrbWindow::SortButton() {
    Sound().SoundPlay(Sfx::Button);
    const int order = Prefs::GetInt(Key::OrbSortNum) + 1;
    // Goes 0, 1, 2 and round again: after 2 the sum is 3, which equals kSortOrders and becomes 0.
    Prefs::SetInt(Key::OrbSortNum, order >= kSortOrders ? 0 : order);
    OpenWindow(tmpParkEquipPos, type, unitID);
}

void OrbWindow::WindowModeChangeButton() {
    Sound().SoundPlay(Sfx::Button);
    // OpenWindow applies scrollPos to the list, so clearing it first makes the other mode start at
    // the top.
    scrollPos = 0;
    if (type != ListMode::Equip) return OpenWindow(tmpParkEquipPos, ListMode::Equip, unitID);
    OpenBuyParkWindow();
}

void OrbWindow::OpenBuyParkWindow() {
    Sound().SoundPlay(Sfx::Button);
    OpenWindow(tmpParkEquipPos, ListMode::Dismantle, unitID);
}

void OrbWindow::CallAllSellWindow() {
    SubWindowLock() = true;
    Sound().SoundPlay(Sfx::Button);
    OpenWindow(tmpParkEquipPos, type, unitID);
    Hub().yesNoButtonControoler->ShowYesNoWindow(Question::DismantleOrbs);
}

void OrbWindow::CloseOrbWindow(bool seFlg) {
    SetActive(false);
    MainWindowLock() = false;
    if (seFlg) Sound().SoundPlay(Sfx::Close);
    Hub().homeControoler->OpenUnitDetealWindow(false, unitID);
}
