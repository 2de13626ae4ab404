/*
 * Runs the unit list for forming parties, browsing, linking skills and choosing a recruit.
 * OpenWindow is the common redraw: it refills and sorts the shared GetState::haveUnitDataList,
 * brings mode and cost up to date, and lists the deck's units first. Cells report to CellButton,
 * which picks the action by mode; party changes are saved through SetDeckSlot, followed by
 * DeckChanged and another OpenWindow. GlobalParam::togijyouFlg decides whether the arena's decks
 * or the normal ones are read and written. The sub-window lock keeps the closing, tab, sort,
 * level-up and equipment buttons still while something lies on top.
 */
#include "units/list/UnitListWindow.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/Upgrade.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/records/ItemDataManager.h"
#include "state/text/LocaraizeText.h"
#include "theme/Button.h"
#include "theme/Tabs.h"
#include "units/detail/WeaponLevelUpWindow.h"
#include "units/list/UnitIcon.h"
#include "units/recruit/GatyaControoler.h"

namespace {

// Must match the cases of DoSort, 0 to 3.
constexpr int kSortOrders = 4;
// Also how long a level-up holds the sub-window lock, as HideEff releases it.
constexpr float kLevelUpEffSeconds = 2;
constexpr int kSelectGuide = 30;

int DeckUnit(int slot) {
    return Saved::PartyUnit(slot);
}

// A unit of another arena deck has a place too, but does not count as a member of the deck shown.
bool InDeck(int place) {
    return place != UnitDataList::kFree && place != UnitDataList::kInOtherArenaDeck;
}

SoundController& Sound() {
    return *Hub().soundController;
}

void Toast(Alert type, int param = 0) {
    Hub().ararrtControoler->ShowArrart(type, param);
}

HomeControoler& Home() {
    return *Hub().homeControoler;
}

}  // namespace

// arena_ tells which of the two lists this object is, the flag which decks are being edited; the
// list is in charge when they agree.
bool UnitListWindow::EditsThisList() const {
    return GlobalParam::togijyouFlg == arena_;
}

// Picks the arena's list or the normal one by the flag and falls back to this object if that
// window does not exist.
UnitListWindow& UnitListWindow::CurrentList() {
    Handle<UnitListWindow> other = GlobalParam::togijyouFlg ? Home().TogijyouuUnitListWindow : Home().unitListWindow;
    return other ? *other : *this;
}

void UnitListWindow::OpenWindow(int mode) {
    if (GlobalParam::togijyouFlg) GlobalParam::togijyouDeckNum = Saved::CurrentArenaDeck();
    // Remembers the mode to return to after linking. The test keeps a tab or sort change during
    // linking, which comes through here again, from overwriting it with kSkillLink.
    if (type != kSkillLink) tmpBeforType = type;
    type = mode;
    SetActive(true);
    // Select recruitment opens it over the tavern, which was built later.
    Object().MoveToFront();
    // The party's own parts are hidden first and shown again by ShowHeader in party mode. Choosing
    // a leader is cancelled by every redraw.
    deckRow_->SetActive(false);
    costWindow_->SetActive(false);
    leaderButton_->SetActive(false);
    LeaderChangeFlg = false;

    // The tab number is one above the argument, so tab 0 passes -1.
    GetState::GetUnitDataList(tabNum - 1, type);
    DoSort();
    ShowTabs();

    // What the cells show depends on these two, so they are brought up to date first.
    if (type == kParty || type == kBrowse) GlobalParam::orbModeFlg = Prefs::GetInt(Key::ItemMode) == 1;
    // With no unit to add, this just refreshes the party's total and the cost text.
    if (type == kParty) CheckCost(kNone, kNone);
    ShowHeader();

    order_.clear();
    const auto& units = GetState::haveUnitDataList;
    // The first pass collects the deck's units, the second the rest, and each keeps the sorted
    // order. order_ holds indices into the shared list: with units placed free, 2, free, 0 it
    // becomes 1, 3, 0, 2. They are valid until the list is filled or sorted again, which is why it
    // is rebuilt on every opening.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < std::ssize(units); ++i) {
            if (InDeck(units[i].equipeFlg) == (pass == 0)) order_.push_back(i);
        }
    }
    list_->SetCount(static_cast<int>(order_.size()));
    emptyText_->Object().SetActive(order_.empty());
}

void UnitListWindow::ShowHeader() {
    using LocaraizeText::Ui;
    PlaceList();
    // A default that ShowDeckButton replaces in party mode, when the arena's decks are edited.
    ribbon_->SetText(LocaraizeText::Ui(UiText::UnitList));
    statsPanel_->SetActive(type == kParty);
    buttonRow_->SetActive(type == kParty || type == kBrowse);
    title_->Object().SetActive(type != kBrowse);
    modeButton_->SetLabel(LocaraizeText::Ui(GlobalParam::orbModeFlg ? UiText::Accessory : UiText::Equipment));
    // The deck level is stored from zero, so it is shown one higher. The button is tested because
    // a list may lack it.
    if (deckLevelButton_) deckLevelButton_->SetLabel(LocaraizeText::Label("units.deckLevel", Saved::DeckLevel() + 1));
    switch (type) {
        case kParty:
            costWindow_->SetActive(true);
            ShowDeckButton();
            leaderButton_->SetActive(true);
            statsText_[0]->SetText(GlobalParam::GetNum(GlobalParam::TotalPlayerATK));
            statsText_[1]->SetText(GlobalParam::GetNum(GlobalParam::PlayerDEF));
            statsText_[2]->SetText(GlobalParam::GetNum(GlobalParam::PlayerMaxHP));
            break;
        case kSkillLink: title_->SetText(Ui(UiText::SelectUnitToLink)); break;
        case kSelectRecruit: title_->SetText(Ui(UiText::SelectUnitToRecruit)); break;
        default: break;
    }
}

// The tab bar wants a position and tabNum is a value from kTabs, so it is looked up; an unlisted
// value selects the first tab.
void UnitListWindow::ShowTabs() {
    const auto chosen = std::ranges::find(kTabs, tabNum);
    tabs_->Select(chosen == kTabs.end() ? 0 : static_cast<int>(chosen - kTabs.begin()));
}

void UnitListWindow::ShowDeckButton() {
    deckRow_->SetActive(true);
    const bool arena = GlobalParam::togijyouFlg;
    const int current = arena ? Saved::CurrentArenaDeck() : Saved::CurrentDeck();
    for (int deck = 0; deck < std::ssize(deckButtons_); ++deck) deckButtons_[deck]->SetChosen(deck == current);
    title_->SetText(LocaraizeText::Ui(arena ? UiText::FormArenaParties : UiText::SelectPartyMembers));
    // Relies on the arena party names having consecutive ids in deck order: deck 2 uses
    // ArenaPartyFirst + 2.
    ribbon_->SetText(LocaraizeText::Ui(arena ? UiText::ArenaPartyFirst + current : UiText::UnitList));
}

void UnitListWindow::DoSort() {
    auto& units = GetState::haveUnitDataList;
    // The item list saves its order under the same key and counts up to 5. For 4 and 5 the units
    // stay as GetUnitDataList gave them and the label is not changed.
    const int order = Prefs::GetInt(Key::SortNum);
    switch (order) {
        case 0: std::ranges::sort(units, UnitDataList::CompareREartyDesc); break;
        case 1: std::ranges::sort(units, UnitDataList::CompareReartyAsc); break;
        case 2: std::ranges::sort(units, UnitDataList::CompareLevelDesc); break;
        case 3: std::ranges::sort(units, UnitDataList::CompareLevelAsc); break;
        default: return;
    }
    // Relies on the four order names having consecutive ids in the order of the cases above.
    sortText_->SetText(LocaraizeText::Ui(UiText::SortRarityHigh + order));
}

// Works out the party's cost, with checkUnitId added unless it is kNone, and leaves the verdict in
// costOrverFlg for DoChangeButton. With a total of 18, a unit of cost 5 reduced by 1 makes 22,
// which is over a limit of 20 and shown in red. Exactly 20 still fits.
void UnitListWindow::CheckCost(int /*nowPartyUnitId*/, int checkUnitId) {
    // Has to run before totalCost is read, so that the sum starts from the present party.
    GetState::GetPlayerParam();
    int total = GlobalParam::totalCost;
    if (checkUnitId != kNone) {
        total += PlayerData::UnitDatas[checkUnitId][UnitCol::Cost] - Prefs::GetInt(Key::DownOrbCost(checkUnitId));
    }
    costOrverFlg = total > GlobalParam::maxCost;
    const std::string shown = costOrverFlg ? LocaraizeText::Colored(total, "ff0000") : std::to_string(total);
    costText_->SetText(fmt::format("{}/{}", shown, GlobalParam::maxCost));
}

void UnitListWindow::CloseWindow(bool seFlg) {
    if (SubWindowLock()) return;
    SetActive(false);
    if (seFlg) Sound().SoundPlay(Sfx::Close);
    switch (type) {
        case kSkillLink:
            // The mode from before linking comes back, so the next redraw does not open as a link
            // list.
            type = tmpBeforType;
            Home().unitDetealWindow->ReOpen();
            break;
        case kBrowse: Home().CloseUnitChangeWindow(); break;
        case kParty:
            if (arena_) {
                Home().LeaveArenaDecks();
            } else {
                Home().CloseUnitChangeWindow();
            }
            break;
        // Select recruitment ends up here: the window is hidden and nothing else is opened.
        default: break;
    }
}

void UnitListWindow::ChageTab(int num) {
    if (SubWindowLock()) return;
    Sound().SoundPlay(Sfx::Button);
    tabNum = num;
    OpenWindow(type);
}

void UnitListWindow::SrotButton() {
    if (SubWindowLock()) return;
    Sound().SoundPlay(Sfx::Button);
    const int order = Prefs::GetInt(Key::SortNum);
    // Wraps after the last order: 3 becomes 0, and so do the item list's 4 and 5.
    Prefs::SetInt(Key::SortNum, order >= kSortOrders - 1 ? 0 : order + 1);
    OpenWindow(type);
}

void UnitListWindow::DeckChange(int deckNum) {
    // Saved first, so that the reload and the redraw below work on the new deck.
    Prefs::SetInt(GlobalParam::togijyouFlg ? Key::NowTogijyouDeackNum : Key::NowDeackNum, deckNum);
    GetState::GetPlayerStatsu();
    DeckChanged();
    OpenWindow(type);
    Sound().SoundPlay(Sfx::Button);
}

// Only switches the state; the swap happens in PartyTap at the next tap on a member. A second
// press cancels it.
void UnitListWindow::LeaderChangeButton() {
    LeaderChangeFlg = !LeaderChangeFlg;
    Sound().SoundPlay(LeaderChangeFlg ? Sfx::Button : Sfx::Close);
    const int title = LeaderChangeFlg            ? UiText::SelectLeader
                      : GlobalParam::togijyouFlg ? UiText::FormArenaParties
                                                 : UiText::SelectPartyMembers;
    title_->SetText(LocaraizeText::Ui(title));
    leaderButton_->SetChosen(LeaderChangeFlg);
}

void UnitListWindow::ModeChangeButton() {
    Sound().SoundPlay(Sfx::Button);
    // A saved value other than 1 counts as equipment mode, so the first press goes to accessories.
    const bool orbs = Prefs::GetInt(Key::ItemMode) != 1;
    Prefs::SetInt(Key::ItemMode, orbs ? 1 : 0);
    GlobalParam::orbModeFlg = orbs;
    OpenWindow(type);
}

void UnitListWindow::CellButton(int index, bool longTapFlg) {
    // Taken as a copy, because the handlers below may refill the shared list through OpenWindow.
    // index counts in that list and not in the rows on screen, which follow order_.
    const UnitDataList record = GetState::haveUnitDataList.at(index);
    switch (type) {
        case kParty:
            if (longTapFlg) return OpenDetail(record.ID);
            return PartyTap(record.ID, record.equipeFlg);
        case kBrowse: return OpenDetail(record.ID);
        case kSkillLink: return SkillLinkTap(record.ID);
        case kSelectRecruit: return SelectRecruitTap(record.ID, longTapFlg);
        default: return;
    }
}

void UnitListWindow::OpenDetail(int unit) {
    if (arena_) {
        // The arena's list lies over the dungeon window, which keeps the main window's hold.
        SetActive(false);
        Sound().SoundPlay(Sfx::Button);
        return Home().unitDetealWindow->ShowUnitWindow(unit, WeaponLevelUpWindow::kNormal);
    }
    // The list is closed through the home controller before the detail opens, whereas the arena's
    // list above just hides itself.
    Home().CloseUnitChangeWindow();
    Home().OpenUnitDetealWindow(true, unit);
}

void UnitListWindow::PartyTap(int unit, int place) {
    UnitListWindow& list = CurrentList();
    if (list.LeaderChangeFlg) {
        // Only slots 1 and up can be promoted. This refuses the present leader as well as free
        // units and, in the arena, units of another deck.
        if (place < 1 || place >= GlobalParam::kPartySize) return Toast(Alert::LeaderMustBeInParty);
        // The old leader is moved before slot 0 is overwritten. With unit 7 leading and unit 3 in
        // slot 2, slot 2 gets 7 and then slot 0 gets 3; the other way round, 3 would be in both
        // slots and 7 gone.
        SetDeckSlot(place, DeckUnit(0));
        SetDeckSlot(0, unit);
        if (GlobalParam::togijyouFlg) GetState::GetPlayerStatsu();
        list.OpenWindow(list.type);
        Sound().SoundPlay(Sfx::Confirm);
        return DeckChanged();
    }
    if (GlobalParam::togijyouFlg && place == UnitDataList::kInOtherArenaDeck) return;
    const int cost = PlayerData::UnitDatas[unit][UnitCol::Cost] - Prefs::GetInt(Key::DownOrbCost(unit));
    // The limit only holds back units that would join. A member passes whatever the total, so it
    // can still be taken out of a party that is over the limit.
    if (GlobalParam::maxCost >= cost + GlobalParam::totalCost || place != UnitDataList::kFree) {
        return DoChangeButton(unit, place);
    }
    Toast(Alert::CostOver);
}

// Gives the lowest empty slot, or kNone when the party is full.
int UnitListWindow::GetPartyPos() {
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        if (DeckUnit(slot) == kNone) return slot;
    }
    return kNone;
}

// Writes the saved deck and nothing else; kNone empties the slot. Callers follow it with
// DeckChanged to bring the rest up to date.
void UnitListWindow::SetDeckSlot(int slot, int unit) {
    if (GlobalParam::togijyouFlg) {
        Prefs::SetInt(Key::NowTogijyouPartyUnitID(slot, Saved::CurrentArenaDeck()), unit);
    } else {
        Prefs::SetInt(Key::NowPartyUnitID(slot, Saved::CurrentDeck()), unit);
    }
}

// The arena's decks are loaded again; the normal one shows on the home screen.
void UnitListWindow::DeckChanged() {
    if (GlobalParam::togijyouFlg) return GetState::GetPlayerStatsu();
    Hub().goldCounter->ShowBattlePowe();
    Home().ShowUnit();
}

// Works as a toggle on the unit's place: a free unit joins, a member leaves, and a leaving leader
// is replaced.
void UnitListWindow::DoChangeButton(int unit, int pos) {
    if (pos == UnitDataList::kInOtherArenaDeck) return;
    if (pos == UnitDataList::kFree) {
        const int slot = GetPartyPos();
        if (slot == kNone) return Toast(Alert::NoPartySlot);
        // Recomputes the party's total before judging the unit, whereas PartyTap went by the
        // stored total.
        CheckCost(kNone, unit);
        if (costOrverFlg) return Toast(Alert::CostOver);
        SetDeckSlot(slot, unit);
    } else if (pos == 0) {
        // Finds the first member behind the leader, who takes slot 0 while the old slot is
        // emptied. Slots 4, none, 9, 2 become 9, none, none, 2. Without such a member the removal
        // is refused, so the party is not left without a leader.
        int heir = kNone;
        for (int slot = 1; slot < GlobalParam::kPartySize && heir == kNone; ++slot) {
            if (DeckUnit(slot) != kNone) heir = slot;
        }
        if (heir == kNone) return Toast(Alert::LastUnitStays);
        SetDeckSlot(0, DeckUnit(heir));
        SetDeckSlot(heir, kNone);
    } else {
        SetDeckSlot(pos, kNone);
    }
    DeckChanged();
    OpenWindow(type);
    if (pos != 0) Sound().SoundPlay(Sfx::Confirm);
}

void UnitListWindow::SkillLinkTap(int unit) {
    const int linking = Home().unitDetealWindow->unitID;
    if (unit == linking) return Toast(Alert::CannotLinkWithSelf);
    // Tapping the unit already linked removes the link; another unit replaces it without a
    // separate removal.
    if (Saved::SkillLink(linking) == unit) {
        Prefs::SetInt(Key::SkillLink(linking), kNone);
        Sound().SoundPlay(Sfx::Close);
        Toast(Alert::SkillLinkRemoved);
    } else {
        Prefs::SetInt(Key::SkillLink(linking), unit);
        Sound().SoundPlay(Sfx::Confirm);
        Toast(Alert::SkillLinked, unit);
    }
    // Restores the earlier mode and reopens the detail window. No closing sound, since one has
    // been played above.
    CloseWindow(false);
}

void UnitListWindow::SelectRecruitTap(int unit, bool longTapFlg) {
    Sound().SoundPlay(Sfx::Button);
    // A long press is just a look at the unit and leaves the slot as it was.
    if (longTapFlg) {
        SetActive(false);
        return Home().unitDetealWindow->ShowUnitWindow(unit, WeaponLevelUpWindow::kViewOnly);
    }
    GatyaControoler& tavern = *Home().gatyaControoler;
    // Saved under the slot the tavern is filling, before the tavern opens again and reads its
    // slots.
    Prefs::SetInt(Key::PremiamUnit(tavern.premiamPos), unit);
    SetActive(false);
    tavern.OpenWindow(GatyaControoler::kSelectTab);
    // Counted until the guide has been seen, so later choices do not add to it.
    if (!Saved::GuideSeen(kSelectGuide)) Saved::AddToCount(Key::EndTyutorealMission(kSelectGuide));
}

void UnitListWindow::DoLevelUp() {
    if (SubWindowLock()) return;
    const int level = Saved::DeckLevel();
    // A level counts from zero, so level equal to the cap is refused. The upgrade's effect is
    // added to the basic limit.
    const int cap = GlobalParam::maxLevel + Saved::UpgradeEffect(Upgrade::LevelCap);
    // The price table ends before a raised cap does.
    if (level >= cap || level >= PlayerData::LevelUpNeedGoldData.Rows()) return Toast(Alert::CannotLevelFurther);
    // Paying is the last check, so a refused level-up costs nothing, and the price is asked for
    // before the level is raised.
    if (!Wallet::PayGold(GetState::GetPlayerDeckLevelUpNeedGold())) return;
    StartLevelUpEff();
    Prefs::SetInt(Key::PlayerDeckLevel, level + 1);
    // Worked out after the new level is saved and before the redraw, whose CheckCost compares the
    // party with it.
    GlobalParam::maxCost = GetState::GetMacCost();
    OpenWindow(type);
}

void UnitListWindow::StartLevelUpEff() {
    levelUpEff_->SetActive(true);
    // Held until HideEff runs, so a second press of the level-up button in that time is ignored.
    // The redraw in DoLevelUp still works, as OpenWindow does not ask for the lock.
    SubWindowLock() = true;
    Sound().SoundPlay(Sfx::LevelUp);
    Invoke("HideEff", kLevelUpEffSeconds, [this] { HideEff(); });
}

void UnitListWindow::HideEff() {
    levelUpEff_->SetActive(false);
    SubWindowLock() = false;
}

void UnitListWindow::AllEquipeParge() {
    if (SubWindowLock()) return;
    Sound().SoundPlay(Sfx::Button);
    // Nothing is taken off here; this puts the question and returns.
    Hub().yesNoButtonControoler->ShowYesNoWindow(Question::RemoveAllEquipment);
}

void UnitListWindow::AutoEquipe() {
    if (SubWindowLock()) return;
    Sound().SoundPlay(Sfx::Button);
    Hub().yesNoButtonControoler->ShowYesNoWindow(Question::AutoEquip);
}

void UnitListWindow::DoEpuipeParge() {
    // Walks the whole unit table, owned or not, and empties both item slots; accessories are left
    // alone.
    for (int unit = 0; unit < PlayerData::UnitDatas.Rows(); ++unit) EquipePageOnlyUnit(unit);
    Hub().goldCounter->ShowBattlePowe();
    OpenWindow(type);
    Toast(Alert::AllEquipmentRemoved);
}

void UnitListWindow::AllAcceSallyPage() {
    for (int unit = 0; unit < PlayerData::UnitDatas.Rows(); ++unit) {
        if (!Saved::OwnsUnit(unit)) continue;
        for (int slot = 0; slot < Saved::kEquipSlots; ++slot) Prefs::SetInt(Key::EpuipeOrb(slot, unit), kNone);
        // The reduction comes from the accessories and is saved separately. Left in place, it
        // would go on lowering the cost of a unit that no longer wears any.
        Prefs::SetInt(Key::DownOrbCost(unit), 0);
    }
    Hub().goldCounter->ShowBattlePowe();
    OpenWindow(type);
    Toast(Alert::AllEquipmentRemoved);
}

// Goes through ItemDataManager for both slots, where the accessories above are cleared in Prefs
// directly.
void UnitListWindow::EquipePageOnlyUnit(int unitID) {
    ItemDataManager::UpdateUnitEquip(unitID, 0, kNone);
    ItemDataManager::UpdateUnitEquip(unitID, 1, kNone);
}

void UnitListWindow::DoAutoEquipe() {
    SubWindowLock() = true;
    // The party is served before the free units, so its members get the first choice. The second
    // loop takes kFree units only, which keeps it from going over the party again.
    for (const int unit : GlobalParam::PartyUnitID) {
        if (unit != kNone && Saved::OwnsUnit(unit)) RecomendEquipe(unit);
    }
    for (const UnitDataList& record : GetState::haveUnitDataList) {
        if (record.equipeFlg == UnitDataList::kFree) RecomendEquipe(record.ID);
    }
    Hub().goldCounter->ShowBattlePowe();
    // Also refills the unit list after the loops; RecomendEquipe itself refills the item list, not
    // the list walked above.
    OpenWindow(type);
    SubWindowLock() = false;
    Toast(Alert::AutoEquipDone);
}

void UnitListWindow::RecomendEquipe(int unitID) {
    for (int slot = 0; slot < 2; ++slot) {
        // Overwrites the shared item list with the candidates for this slot and the unit's weapon
        // kind, so an item window needs GetListData before it can use the list again.
        GetState::GetMaterialDataList(slot, false, PlayerData::UnitDatas[unitID][UnitCol::Weapon]);
        // A copy, so the sorting below does not reorder the shared list.
        auto candidates = GetState::haveMaterialDataList;
        if (candidates.empty()) continue;
        std::ranges::sort(candidates, MaterialDataList::CompareTotalParamyDesc);
        const int worn = Saved::WornItem(slot, unitID);
        // An empty slot takes the strongest candidate.
        int chosen = candidates.front().dataIndex;
        if (worn != kNone) {
            // A worn item gives way only to a stronger one. As the candidates run from strong to
            // weak, the first one above its worth is also the best: with 90 and 70 on offer, a
            // worn 80 is replaced by the 90, while a worn 90 stays, because a tie is not enough.
            const int worth = GetState::TotalParam(GetState::ItemDatas(worn));
            const auto better =
                std::ranges::find_if(candidates, [worth](const auto& c) { return c.totalParam > worth; });
            if (better == candidates.end()) continue;
            chosen = better->dataIndex;
        }
        ItemDataManager::UpdateUnitEquip(unitID, slot, chosen);
    }
}
