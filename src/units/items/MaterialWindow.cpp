/*
 * Fills, sorts and shows the item list for equipping, dismantling and strengthening. OpenWindow is
 * the common path: it stores its arguments in members, refills the shared
 * GetState::haveMaterialDataList through GetListData, sorts it by the saved order, then sets the
 * rows. The sort, tab and mode buttons change one of those values and call it again. The rows
 * index the shared list, so a refill from elsewhere, such as automatic equipping in the unit list,
 * changes what an index means until the next GetListData. SellItems and DoItemUpGread handle the
 * payout and the stone upgrade.
 */
#include "units/items/MaterialWindow.h"

#include "data/Table.h"
#include "data/ids/MaterialKind.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Button.h"
#include "theme/Marks.h"
#include "theme/Tabs.h"
#include "units/items/ListSort.h"
#include "units/items/MaterialPlate.h"
#include "units/orbs/OrbWindow.h"

namespace {

constexpr int kSortOrders = 6;
constexpr int kStoneTiers = 3;
constexpr int kOrbTab = 3;
// The dismantle bonus of rarities below this goes to the ordinary stones, from this one on to the
// rare stones.
constexpr int kFirstRareStoneRarity = 4;
// Delays after one upgrade at which the effect is started again. The gaps are shorter than
// kKyoukaEffSeconds, so KyoukaEff has to cope with an effect that is still showing.
constexpr std::array kKyoukaEffTimes = {0.6f, 1.2f, 1.8f};
constexpr float kKyoukaEffSeconds = 1;

using Entry = MaterialDataList;

// The saved sort number is the index into this table and also the number in the label
// "items.sort0" to "items.sort5", so rows and labels must keep the same order.
constexpr std::array<ListSort, kSortOrders> kSortOrder = {{
    {&Entry::totalParam, &Entry::rearty, true},
    {&Entry::totalParam, &Entry::rearty, false},
    {&Entry::rearty, &Entry::Level, true},
    {&Entry::rearty, &Entry::Level, false},
    {&Entry::Level, &Entry::rearty, true},
    {&Entry::Level, &Entry::rearty, false},
}};

SoundController& Sound() {
    return *Hub().soundController;
}

}  // namespace

std::vector<MaterialDataList>& MaterialWindow::List() {
    return GetState::haveMaterialDataList;
}

float MaterialWindow::ScrollPosition() const {
    return list_->Position();
}

// The members are set before anything else is called, because GetListData, PlaceList and the row
// callback read them instead of taking arguments.
void MaterialWindow::OpenWindow(int pos, int mode, int unit, int category) {
    SetActive(true);
    parkEquipPos = pos;
    type = mode;
    unitID = unit;
    weaponCategory = category;
    tmpParkEquipPos = pos;
    GetListData();
    // Only a window built with an accessory list comes in here. The tab is the category plus one:
    // -1 (everything) gives tab 0, and 1 gives tab 2. The item list and its buttons are switched
    // on again because the accessory tab hides them.
    if (sellOrbWindow) {
        // The dismantle panel shows items: its accessory tab goes through SellWindowChangeTabButton.
        tabNum = pos + 1;
        sellOrbWindow->SetActive(false);
        listArea_->SetActive(true);
        sortButton->SetActive(true);
        sellAllButton_->SetActive(true);
    }

    // Needs no null test, unlike the tabs and the stone row: the layout gives windows without a
    // worn item an empty row.
    equippedRow_->SetActive(type == ListMode::Equip);
    if (type == ListMode::Equip) {
        equipMaterialPlate->equipPos = pos;
        equipMaterialPlate->windowType = type;
        equipMaterialPlate->InstanceEquipPlate(unit, false);
    }
    if (weaponTabs_) weaponTabs_->SetActive(type == ListMode::Equip && pos == 0);
    if (stoneRow_) stoneRow_->SetActive(type == ListMode::Strengthen);
    if (type == ListMode::Strengthen) ShowStones();
    if (parkChangeButton) {
        parkChangeButton->SetLabel(LocaraizeText::Label(type == ListMode::Equip ? "items.toSell" : "items.toEquip"));
    }
    ShowTabs();
    // Comes after type and parkEquipPos are stored, since both decide how far up the list may
    // reach.
    PlaceList();

    list_->SetCount(static_cast<int>(List().size()));
    // Tab and mode changes zero scrollPos before they get here, while SortButton and ReOpen leave
    // it, so those return to the stored position.
    list_->SetPosition(scrollPos);
    emptyText_->Object().SetActive(List().empty());
}

void MaterialWindow::ReOpen() {
    OpenWindow(parkEquipPos, type, unitID, weaponCategory);
}

// Strengthening passes no weapon kind, so weaponCategory has no effect there.
void MaterialWindow::GetListData() {
    if (type == ListMode::Strengthen) {
        GetState::GetMaterialDataList(parkEquipPos, true, kNone);
    } else {
        GetState::GetMaterialDataList(parkEquipPos, false, weaponCategory);
    }
    DoSort();
}

// A saved number outside the table leaves both the list and the label as they were, and keeps the
// index below within bounds.
void MaterialWindow::DoSort() {
    const int order = Prefs::GetInt(Key::SortNum);
    if (order < 0 || order >= kSortOrders) return;
    kSortOrder[order].Apply(List());
    sortText->SetText(LocaraizeText::Label(fmt::format("items.sort{}", order)));
}

void MaterialWindow::ShowTabs() {
    if (weaponTabs_) weaponTabs_->Select(weaponCategory + 1);
    if (sellTabs_) sellTabs_->Select(tabNum);
}

// The labels are created only for the strengthening window and are null in the others, so call
// this only there.
void MaterialWindow::ShowStones() {
    for (int tier = 0; tier < kStoneTiers; ++tier) {
        kyoukaItemNum[tier]->SetText(fmt::format("x{}", Wallet::Stock(Key::KyoukaItem(tier))));
    }
}

// Steps through the orders and wraps: 4 becomes 5, and 5 becomes 6, which is stored as 0. It is
// saved before OpenWindow because DoSort reads it back from Prefs.
void MaterialWindow::SortButton() {
    Sound().SoundPlay(Sfx::Button);
    const int order = Prefs::GetInt(Key::SortNum) + 1;
    Prefs::SetInt(Key::SortNum, order >= kSortOrders ? 0 : order);
    OpenWindow(tmpParkEquipPos, type, unitID, weaponCategory);
}

// The kind tabs are shown only for slot 0, hence the fixed slot; num is passed on as the weapon
// kind.
void MaterialWindow::ChangeTabButton(int num) {
    tabNum = num;
    Sound().SoundPlay(Sfx::Button);
    scrollPos = 0;
    OpenWindow(0, type, unitID, num);
}

void MaterialWindow::SellWindowChangeTabButton(int num) {
    tabNum = num;
    Sound().SoundPlay(Sfx::Button);
    scrollPos = 0;
    const bool orbs = num == kOrbTab;
    listArea_->SetActive(!orbs);
    sortButton->SetActive(!orbs);
    sellAllButton_->SetActive(!orbs);
    sellOrbWindow->SetActive(orbs);
    // The accessory tab does not go through this window's OpenWindow, so it has to show the window
    // and mark the tab itself. The other tabs pass their number less one: tab 0 gives -1 for
    // everything, tab 2 gives category 1.
    if (orbs) {
        sellOrbWindow->scrollPos = 0;
        sellOrbWindow->OpenWindow(kNone, ListMode::Dismantle, kNone);
        SetActive(true);
        ShowTabs();
    } else {
        OpenWindow(num - 1, ListMode::Dismantle, unitID, kNone);
    }
}

// Going to dismantling stores kNone as the weapon kind, so coming back opens the equip list
// without the earlier kind filter.
void MaterialWindow::WindowModeChangeButton() {
    Sound().SoundPlay(Sfx::Button);
    scrollPos = 0;
    if (type != ListMode::Equip) {
        OpenWindow(tmpParkEquipPos, ListMode::Equip, unitID, weaponCategory);
    } else {
        OpenBuyParkWindow();
    }
}

void MaterialWindow::OpenBuyParkWindow() {
    Sound().SoundPlay(Sfx::Button);
    OpenWindow(tmpParkEquipPos, ListMode::Dismantle, unitID, kNone);
}

// The sub-window lock is still held on return, while the question is up. The list is reopened
// without a weapon kind, and tabNum tells the question which tab is meant.
void MaterialWindow::CallAllSellWindow() {
    SubWindowLock() = true;
    Sound().SoundPlay(Sfx::Button);
    OpenWindow(tmpParkEquipPos, type, unitID, kNone);
    Hub().yesNoButtonControoler->ShowYesNoWindow(Question::DismantleItems, tabNum);
}

void MaterialWindow::CloseMaterialWindow(bool seFlg) {
    SetActive(false);
    HomeControoler* home = Hub().homeControoler.Get();
    // seFlg matters only for the unit detail, which also gives up the main window's lock and
    // reopens on the unit this list was opened for.
    switch (origin_) {
        case Origin::UnitDetail:
            MainWindowLock() = false;
            if (seFlg) Sound().SoundPlay(Sfx::Close);
            home->OpenUnitDetealWindow(false, unitID);
            break;
        case Origin::Blacksmith: home->CloseSellWindow(); break;
        case Origin::Strengthening: home->CloseKyoukaWindow(); break;
    }
}

// An accessory pays one sum and is done. An item pays what AddbunkaiItem returns for its upgrade
// count plus a bonus for its rarity. With 5 ordinary and 0 rare stones and a bonus of 10, rarity 3
// pays 15 ordinary, while rarity 4 pays 5 ordinary and 10 rare.
void MaterialWindow::SellItems(bool orbFlg, int rearty, int kyoukaKaisuu) {
    GoldCounter& counter = *Hub().goldCounter;
    if (orbFlg) {
        const int stones = GetState::GetSellPoint(rearty, true);
        Wallet::Add(Key::OrbGatyaPoint, stones);
        return counter.ShowGetItemInfo(0, theme::Goods::MagicStone, stones);
    }
    auto [stones, rareStones, unused] = GetState::AddbunkaiItem(kyoukaKaisuu);
    const int bonus = GetState::GetSellPoint(rearty, false);
    (rearty < kFirstRareStoneRarity ? stones : rareStones) += bonus;
    // Numbers the notices: with both kinds of stone they are 0 and 1, with rare stones alone the
    // rare one is 0.
    int popup = 0;
    if (stones > 0) {
        counter.ShowGetItemInfo(popup++, theme::Goods::EnhancementStone, stones);
        Wallet::Add(Key::HaveBuildItem(MaterialKind::Stone), stones);
    }
    if (rareStones > 0) {
        counter.ShowGetItemInfo(popup, theme::Goods::RareEnhancementStone, rareStones);
        Wallet::Add(Key::HaveBuildItem(MaterialKind::RareStone), rareStones);
    }
}

void MaterialWindow::DoItemUpGread(int itemDataIndex, int kyoukaItemID) {
    // Paying comes first, so without a stone of this tier neither the item nor the effect is
    // touched.
    if (!Wallet::Pay(Key::KyoukaItem(kyoukaItemID), 1)) return;
    for (const float at : kKyoukaEffTimes) Invoke("KyoukaEff", at, [this] { KyoukaEff(); });
    ItemRecord item = GetState::ItemDatas(itemDataIndex);
    // Gets the record with its old count and the next count beside it, so the count is raised only
    // afterwards.
    GetState::GetItemGreadNum(item, item.kyoukakaisuu + 1);
    ++item.kyoukakaisuu;
    // item is a local copy; without this the upgrade would be lost.
    GetState::SetItemData(item, itemDataIndex);
    Sound().SoundPlay(Sfx::PowerUp);
    // Refilling also sorts again, so the upgraded item may move to another row. itemDataIndex is
    // its inventory slot and not a row.
    GetListData();
    list_->Refresh();
    ShowStones();
}

void MaterialWindow::KyoukaEff() {
    kyoukaEffObj->SetActive(false);
    kyoukaEffObj->SetActive(true);
    // Drops the hiding that an earlier start left pending, which would cut this one short. The
    // start at 0.6 would hide at 1.6, but the one at 1.2 moves that to 2.2 and the one at 1.8 to
    // 2.8.
    CancelInvoke("HideKyoukaEff");
    Invoke("HideKyoukaEff", kKyoukaEffSeconds, [this] { kyoukaEffObj->SetActive(false); });
}
