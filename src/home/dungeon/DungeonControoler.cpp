/*
 * Runs the dungeon window with its three tabs: tower, arena and challenges. The entry buttons
 * check whether a tab is unlocked, then OpenDungeonWindow refreshes the party's totals and ShowTab
 * fills the chosen list. tmpType remembers the tab and decides how many rows the list gets.
 * StartTougijyou is the arena's way into battle: it tests the party of every round before it lets
 * the fade begin.
 */
#include "home/dungeon/DungeonControoler.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/GameData.h"
#include "data/ids/GuideId.h"
#include "data/ids/Upgrade.h"
#include "home/HomeControoler.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/dungeon/ChallengeRules.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Button.h"
#include "theme/Palette.h"

namespace {

// The hand hangs below the point it is given: a little above the plate's middle, it stays within the list.
constexpr float kHandLift = 60;

int ArenaRanks() {
    return GameData::TogijyouData.Rows();
}

}  // namespace

void DungeonControoler::OpenDungeonWindow(int type) {
    SetActive(true);
    // Hidden for every tab at first; the arena branch below may bring it back.
    darkDungeonButton->SetActive(false);
    // Must come before ShowTab, which prints totalCost and maxCost.
    GetState::GetPlayerParam();
    ShowTab(type);
    if (type == kArena) {
        // After ShowTab, which sets the list's length and scrolls it to the start; the other way
        // round the jump would be undone.
        JumpToNextRank();
        // Ranks count from 0, so with 10 of them the button appears once rank 9 is cleared.
        darkDungeonButton->SetActive(Saved::ClearedArenaRank() >= ArenaRanks() - 1);
    }
}

void DungeonControoler::ShowTab(int type) {
    // Set first, because GetMaxDungeonNum below reads it.
    tmpType = type;
    for (int tab = 0; tab < kTabs; ++tab) {
        tabButton[tab]->SetChosen(tab == type);
        m_scroller[tab]->Object().SetActive(tab == type);
    }
    m_scroller[type]->SetCount(GetMaxDungeonNum());
    m_scroller[type]->SetPosition(0);
    constexpr std::array<const char*, kTabs> kHints = {"dungeon.towerHint", "dungeon.arenaHint", "dungeon.trialsHint"};
    hint_->SetText(LocaraizeText::Label(kHints[type]));
    constexpr std::array<const char*, kTabs> kPlaces = {"Background/Story_0", "Background/Story_1",
                                                        "Background/Story_1"};
    backdrop_->sprite = kPlaces[type];

    const bool over = GlobalParam::totalCost > GlobalParam::maxCost;
    // The arena hides the cost, as it is fought with several parties and this line shows the total
    // of one.
    cost_->Object().SetActive(type != kArena);
    cost_->SetText(
        fmt::format("{} {}/{}", LocaraizeText::Label("units.cost"), GlobalParam::totalCost, GlobalParam::maxCost));
    cost_->SetColor(over ? theme::kBad : theme::kCream);
}

// The list runs from the highest rank down; it opens where the next fight is, or at the top once all are won.
void DungeonControoler::JumpToNextRank() {
    const int cleared = Saved::ClearedArenaRank();
    // With 10 ranks and rank 3 cleared, next is 4 and its row 9 - 4 = 5. With none cleared it is
    // rank 0 in the bottom row 9; with rank 9 cleared, min holds next at 9, the top row.
    const int next = std::min(cleared == kNone ? 0 : cleared + 1, ArenaRanks() - 1);
    const int row = ArenaRanks() - 1 - next;
    m_scroller[kArena]->JumpTo(row);
    Box plate = m_scroller[kArena]->BoxOf(row);
    plate.offset.y += kHandLift;
    nextRank_->SetBox(plate);
    nextRank_->MoveToFront();  // over the plates, which the list made after it
}

int DungeonControoler::GetMaxDungeonNum() const {
    switch (tmpType) {
        case kChallenge: return ChallengeRules::kSlots;
        case kArena: return ArenaRanks();
        // The tower lists what has been cleared plus the next one to try: a last cleared area of 4
        // gives 6 rows, and a fresh save gets 1.
        default: return Saved::HasClearedAFloor() ? Saved::LastClearArea() + 2 : 1;
    }
}

void DungeonControoler::OpenNoramalDungeon() {
    OpenDungeonWindow(kTower);
    Hub().soundController->SoundPlay(Sfx::Button);
}

void DungeonControoler::CharenjiDngeonButton() {
    // The refusal comes before the window opens, so a locked tab leaves the screen as it was.
    if (!Saved::HasUpgrade(Upgrade::ChallengeUnlock)) return Hub().ararrtControoler->ShowArrart(Alert::TrialZoneLocked);
    OpenDungeonWindow(kChallenge);
    Hub().soundController->SoundPlay(Sfx::Button);
    // The pointing hands have done their work once the player is here, both the one on the way in
    // and the one on the tab.
    for (const int hand : {HomeHand::DungeonButton, HomeHand::ChallengeTab})
        home_->tyutorealHand[hand]->SetActive(false);
}

void DungeonControoler::CharenjiDngeonButton2() {
    // The arena's lock is a guide that must have been seen, not an upgrade as for the challenges.
    if (!Saved::GuideSeen(GuideId::ArenaUnlocked)) return Hub().ararrtControoler->ShowArrart(Alert::ArenaLocked);
    OpenDungeonWindow(kArena);
    Hub().soundController->SoundPlay(Sfx::Button);
    for (const int hand : {HomeHand::DungeonButton, HomeHand::ArenaTab}) home_->tyutorealHand[hand]->SetActive(false);
    home_->ShowGuideOnce(GuideId::Arena);
}

void DungeonControoler::StartTougijyou() {
    // The loop borrows the global deck number, so the one on screen is remembered to be put back
    // if the start is refused.
    const int shownDeck = GlobalParam::togijyouDeckNum;
    bool allFit = true;
    bool allFormed = true;
    for (int deck = 0; deck < kArenaRounds; ++deck) {
        GlobalParam::togijyouDeckNum = deck;
        // Recomputes the globals for the deck just chosen; the two tests below read its results.
        GetState::GetPlayerParam();
        allFit = allFit && GlobalParam::totalCost <= GlobalParam::maxCost;
        // The first place decides: a party whose slot 0 is empty counts as not formed.
        allFormed = allFormed && GlobalParam::PartyUnitID[0] != kNone;
    }
    // The totals on screen are those of the party being shown, not of the last one tested.
    GlobalParam::togijyouDeckNum = allFit && allFormed ? 0 : shownDeck;
    // On success the deck is now 0, the one the first round uses; on refusal it is the one shown
    // before. Either way the globals have to be computed again, as they still hold the last deck's
    // values.
    GetState::GetPlayerParam();
    // A round without a party could not be fought.
    if (!allFormed) return Hub().ararrtControoler->ShowArrart(Alert::ArenaPartiesMissing);
    if (!allFit) return Hub().ararrtControoler->ShowArrart(Alert::CostOver);

    Hub().soundController->SoundPlay(Sfx::RunStart);
    Hub().yesNoButtonControoler->ChangeSean(false);
    GlobalParam::charengeDungeonFlg = false;
    GlobalParam::togijyouFlg = true;
    GlobalParam::ferverDungeonFlg = false;
    // The rank, round and deck are saved so that the run starts at round 0 with deck 0, matching
    // the deck number set above.
    Prefs::SetInt(Key::TogijyouRankID, GlobalParam::togijyouRankID);
    Prefs::SetInt(Key::TogijyouRoundNum, 0);
    Prefs::SetInt(Key::NowTogijyouDeackNum, 0);
}

void DungeonControoler::ArenaChangeButton() {
    Hub().ararrtControoler->ShowArrart(Alert::NotAvailableYet);
}
