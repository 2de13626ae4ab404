/*
 * Builds a cell of the unit list once and redraws it for whatever entry the list gives it.
 * ShowItemIcon clears the marks of the previous entry, draws the unit and what it wears, and then
 * switches on the marks for the list's mode. It reads the party's cost and the equipment mode from
 * GlobalParam, which UnitListWindow::OpenWindow refreshes before it sets the rows. A tap or long
 * press goes back to the window's CellButton with the entry's index.
 */
#include "units/list/UnitIcon.h"

#include "data/PlayerData.h"
#include "home/HomeControoler.h"
#include "home/input/LongTapButton.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/detail/WeaponLevelUpWindow.h"
#include "units/list/UnitListWindow.h"
#include "units/recruit/GatyaControoler.h"
#include "units/recruit/TavernRules.h"

namespace {

// Tints of the check mark in select recruitment: this one for the unit in the slot being filled,
// the other for a unit held by another slot.
constexpr Color kChosenHere = theme::kGold;
constexpr Color kChosenElsewhere = theme::kMist;

}  // namespace

UnitIcon& UnitIcon::Build(GameObject& cell, UnitListWindow& window) {
    auto& icon = cell.Add<UnitIcon>();
    icon.window_ = &window;
    ui::AddPanel(cell, Box::Fill(), theme::kPlate);
    icon.tile_ = &theme::AddTile(cell, Box::TopBand(10, 290, 12));

    icon.levelPlate_ = &ui::AddPanel(*icon.tile_, Box::BottomBand(10, 54, 30), theme::kWell).Object();
    icon.levelText_ = &ui::AddText(*icon.levelPlate_, Box::Fill(), {}, theme::kNumber.Sized(40));

    GameObject& items = cell.AddChild(Box::BottomBand(12, 76, 12), "Items");
    // Two tiles sit at -42 and 42 from the middle, the three accessory tiles below at -80, 0 and
    // 80. They share the same strip, as ShowEquipment shows one group at a time.
    for (int slot = 0; slot < 2; ++slot)
        icon.itemIcon_[slot] = &theme::AddTile(items, Box::Center((slot - 0.5f) * 84, 0, 76, 76));
    for (int slot = 0; slot < 3; ++slot)
        icon.orbIcon_[slot] = &theme::AddTile(items, Box::Center((slot - 1) * 80, 0, 72, 72));

    icon.dimSheet_ =
        &ui::AddPanel(cell, Box::Fill(), ui::PanelStyle::Flat(theme::kNight.WithAlpha(0.62f), 24)).Object();
    icon.sheetText_ = &ui::AddText(*icon.dimSheet_, Box::CenterBand(40, 110, 8), {},
                                   theme::kOverScene.Sized(38).Colored(theme::kBad));
    icon.checkMark_ = &ui::AddImage(cell, Box::TopRight(-44, -44, 80, 80), "Ui/Check").Object();
    icon.leaderMark_ = &ui::AddImage(cell, Box::Top(0, -30, 84, 84), "Ui/Crown").Object();
    icon.equipeMark_ = &cell.AddChild(Box::TopRight(-62, -36, 120, 50));
    theme::AddTag(*icon.equipeMark_, Box::Fill(), LocaraizeText::Label("units.inParty"), theme::kGood.Darker(0.35f));
    icon.levelUpMark_ = &ui::AddImage(cell, Box::TopRight(-40, -150, 64, 64), "Ui/ArrowUp").Object();
    theme::Bob(*icon.levelUpMark_, 6, 0.8f);

    icon.button_ = &ui::AddButton(cell, Box::Fill(), "UnitIcon.Button", {});
    // The callbacks read dataIndex when the tap comes, not now, so a reused cell reports the entry
    // it currently shows.
    LongTapButton::Attach(*icon.button_, {.tap = [&icon] { icon.window_->CellButton(icon.dataIndex, false); },
                                          .longPress = [&icon] { icon.window_->CellButton(icon.dataIndex, true); }});
    return icon;
}

// The cell may last have shown another unit or mode, so the marks, the sheet, the button and the
// check's colour are reset before the mode sets its own.
void UnitIcon::ShowItemIcon(int type, int index) {
    dataIndex = index;
    const UnitDataList& record = GetState::haveUnitDataList.at(index);
    // Set before the mode is handled, because GetUnitCost and CheckLevelUp work from this member.
    unitID = record.ID;
    button_->name = fmt::format("UnitIcon.Button:{}", unitID);
    levelUpMark_->SetActive(false);
    leaderMark_->SetActive(false);
    equipeMark_->SetActive(false);
    dimSheet_->SetActive(false);
    ButtonEnebleChange(true);
    SetCheckMark(false);

    tile_->ShowUnit(unitID);
    // Levels are stored from zero: a stored 0 shows as Lv.1.
    levelText_->SetText(fmt::format("Lv.{}", record.level + 1));
    ShowEquipment();

    const int place = record.equipeFlg;
    switch (type) {
        case UnitListWindow::kParty:
            // Concerns free units while the party has room. With a limit of 20 and a party cost of
            // 15, a unit of cost 6 gets the notice and one of cost 5 does not.
            if (place == UnitDataList::kFree && GlobalParam::maxCost < GetUnitCost() + GlobalParam::totalCost &&
                GlobalParam::playerNum < GlobalParam::kPartySize) {
                ShowSheet(UiText::CostOver);
            } else if (GlobalParam::togijyouFlg && place == UnitDataList::kInOtherArenaDeck) {
                ShowSheet(UiText::InUseByAnotherDeck);
            }
            // Place 0 is the leader's slot.
            leaderMark_->SetActive(place == 0);
            // A unit of another arena deck is taken too, and marked so beside its notice.
            SetCheckMark(place != UnitDataList::kFree);
            // With a full party the free units are dimmed without a word. The cost notice needs a
            // party with room, so the two do not compete for the sheet.
            if (GlobalParam::playerNum >= GlobalParam::kPartySize && place == UnitDataList::kFree) {
                ShowSheet(kNone);
            }
            break;
        case UnitListWindow::kBrowse:
            levelUpMark_->SetActive(CheckLevelUp());
            equipeMark_->SetActive(place != UnitDataList::kFree);
            break;
        case UnitListWindow::kSkillLink: {
            // The unit whose detail window asked for the link; the check goes to the unit it is
            // linked with now.
            const int linking = Hub().homeControoler->unitDetealWindow->unitID;
            SetCheckMark(Saved::SkillLink(linking) == unitID);
            break;
        }
        case UnitListWindow::kSelectRecruit:
            // A unit that a slot holds already cannot be chosen again, and is dimmed so.
            if (CheckPremiamUnit(unitID)) {
                ButtonEnebleChange(false);
                ShowSheet(kNone);
                // SetCheckMark paints the mark white, so the tint has to come after it.
                SetCheckMark(true);
                const int slot = Hub().homeControoler->gatyaControoler->premiamPos;
                checkMark_->Get<ui::Image>()->color =
                    Tavern::SelectedUnit(slot) == unitID ? kChosenHere : kChosenElsewhere;
            }
            break;
        default: break;
    }
}

// Both groups are filled whatever the mode, but only one is visible: items with the level plate,
// or accessories without it.
void UnitIcon::ShowEquipment() {
    const bool orbs = GlobalParam::orbModeFlg;
    levelPlate_->SetActive(!orbs);
    for (int slot = 0; slot < std::ssize(itemIcon_); ++slot) {
        const int worn = Saved::WornItem(slot, unitID);
        itemIcon_[slot]->SetActive(!orbs);
        // An empty slot must skip the lookup below, since kNone is no inventory index.
        if (worn == kNone) {
            itemIcon_[slot]->ShowEmpty(false);
            continue;
        }
        const ItemRecord item = GetState::ItemDatas(worn);
        itemIcon_[slot]->ShowItem(item.ID, item.rearty);
    }
    for (int slot = 0; slot < std::ssize(orbIcon_); ++slot) {
        const int worn = Saved::WornOrb(slot, unitID);
        orbIcon_[slot]->SetActive(orbs);
        if (worn == kNone) {
            orbIcon_[slot]->ShowEmpty(false);
            continue;
        }
        const OrbRecord orb = GetState::OrbDatas(worn);
        orbIcon_[slot]->ShowOrb(orb.ID, orb.rearty);
    }
}

// kNone dims the cell without a word.
void UnitIcon::ShowSheet(int uiText) {
    dimSheet_->SetActive(true);
    sheetText_->SetText(uiText == kNone ? "" : LocaraizeText::Ui(uiText));
}

// The colour is reset too, because select recruitment may have tinted the mark of this reused
// cell.
void UnitIcon::SetCheckMark(bool isCheck) {
    checkMark_->SetActive(isCheck);
    checkMark_->Get<ui::Image>()->color = kWhite;
}

void UnitIcon::ButtonEnebleChange(bool enable) {
    button_->interactable = enable;
}

// A cost of 8 with a saved reduction of 2 gives 6. The window's PartyTap works out the same sum
// for itself, so keep the two alike.
int UnitIcon::GetUnitCost() const {
    return PlayerData::UnitDatas[unitID][UnitCol::Cost] - Prefs::GetInt(Key::DownOrbCost(unitID), 0);
}

bool UnitIcon::CheckLevelUp() const {
    const int level = Saved::UnitLevel(unitID);
    // The order matters: the price row is read only once both level limits have let the unit
    // through.
    return GetState::GetUnitLevel(unitID) < GlobalParam::maxLevel && level < GetState::GetUnitMaxLevel(unitID) &&
           GlobalParam::haveGold >= PlayerData::LevelUpNeedGoldData[level];
}

// The units that the tavern's select slots show, read as the tavern reads them.
bool UnitIcon::CheckPremiamUnit(int unit) {
    // The slot being filled is searched as well, so the unit it already holds is locked like the
    // others.
    for (int slot = 0; slot < Tavern::kSelectSlots; ++slot) {
        if (Tavern::SelectedUnit(slot) == unit) return true;
    }
    return false;
}
