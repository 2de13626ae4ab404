/*
 * Runs the tavern's tabs and plays the reveal of each draw. A draw button gets finished results
 * from Tavern, StartReveal stores them, and DoGatya shows one unit per run; RezokuButton starts
 * the next run or closes, and SkippButton jumps to a page with all of them. count, hyoujiCount and
 * clickFlg tie these together. A tavern level gained on the way plays its own routine, which a tap
 * can cut short. OpenWindow is the common refresh after nearly everything that spends or earns.
 */
#include "units/recruit/GatyaControoler.h"

#include "data/PlayerData.h"
#include "data/UnitPlacement.h"
#include "home/HomeControoler.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "platform/app/App.h"
#include "platform/ui/Ui.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/chest/GetItemEffectWindow.h"
#include "units/list/UnitListWindow.h"
#include "units/recruit/SkipGetEffIcon.h"
#include "units/shop/GemShopWindow.h"

using PlayerData::UnitDatas;

namespace {

// Indexed by tab, so the lines keep the order of the Tab enum and need one for each tab.
constexpr std::array kKeeperLines = {UiText::RecruitPrompt, UiText::SelectRecruitPrompt, UiText::ReportMissions,
                                     UiText::BlackMarketPrompt};
constexpr Color kShort{1, 0, 0, 1};
constexpr float kGuideDelay = 1;
// Compared with a strict greater-than, so 79 is the first floor that brings the dealer.
constexpr int kShadyDealFloor = 78;  // the dealer waits for players above this floor
constexpr float kBesideAgain = 270;  // where the back button stands beside the draw-again one

void Play(int effect) {
    Hub().soundController->SoundPlay(effect);
}

HomeControoler& Home() {
    return *Hub().homeControoler;
}

// Changes only the look; the button can still be pressed, and the draw itself answers when the
// price can't be met.
void ShowPrice(theme::Button& button, bool affordable) {
    button.SetTone(affordable ? theme::Tone::Gold : theme::Tone::Slate);
    button.Label().SetColor(affordable ? theme::kCream : kShort);
}

}  // namespace

void GatyaControoler::OpenWindow(int tabType) {
    SetActive(true);
    ShowTavernBar();
    palemiamTicetNum->SetText(std::to_string(Wallet::Stock(Key::ParkGatyaTcikets)));
    ShowOrbWindow();
    ChangeTab(tabType);
    if (yamiTorihikiButton) yamiTorihikiButton->SetActive(Saved::LastClearArea() > kShadyDealFloor);
}

void GatyaControoler::ChangeTab(int num) {
    // Reopening the same tab skips the sound, the keeper's line and her face, but still refreshes
    // the content below. tabNum starts at -1, so the first opening counts as a change.
    if (num != tabNum) {
        tabNum = num;
        tabs_->Select(num);
        for (int tab = 0; tab < kTabCount; ++tab) gatyaPlate[tab]->SetActive(tab == num);
        shopText->SetText(LocaraizeText::Ui(kKeeperLines[num]));
        ShowFace(kNone);
        Play(Sfx::Button);
    }
    switch (num) {
        case kGemTab: return ShowGetButton();
        case kSelectTab: return ShowpremiamUnit();
        case kMissionTab:
            if (plan_.showMissions) plan_.showMissions();
            // The missions guide waits until the town's guide has been seen.
            if (Saved::GuideSeen(GuideId::Town)) Home().ShowGuideOnce(GuideId::Missions);
            return;
        case kShopTab: return gemShopWindow->OpenWindow();
    }
}

void GatyaControoler::ShowFace(int num) {
    keeper_->sprite = num == kDelighted ? "People/Keeper_0" : "People/Keeper";
}

void GatyaControoler::ShowTavernBar() {
    const Tavern::Bar bar = Tavern::PremiamBar();
    premiamCiketText->SetText(bar.IsMax() ? "Max" : fmt::format("{}/{}", bar.count, bar.need));
    premiamCiketBar->SetValue(bar.Fill());
    sakabaLevelText_->SetText(LocaraizeText::Label("recruit.tavernLevel", Saved::TavernLevel() + 1));
    // The claim is for the developer; it takes the caption's place.
    premianClaimButton_->SetActive(App::IsDebug() && !bar.IsMax() && bar.IsFull());
    nextLevelCaption_->SetActive(!premianClaimButton_->IsActive());
}

void GatyaControoler::ShowGetButton() {
    ShowPrice(*gemButtons_[0], GlobalParam::haveGem >= Tavern::kGemsPerUnit);
    ShowPrice(*gemButtons_[1], GlobalParam::haveGem >= Tavern::kGemsPerUnit * Tavern::kTenDraw);
}

// True draws one unit, false ten. The window is reopened either way, so prices and the tavern bar
// follow what was just spent.
void GatyaControoler::GatyaButton(bool tanpatuFlg) {
    std::vector<Tavern::Result> results = Tavern::SetGetUnitID(tanpatuFlg ? 1 : Tavern::kTenDraw);
    if (results.empty()) {
        Hub().ararrtControoler->ShowArrart(Alert::NotEnoughGems);
    } else {
        StartReveal(std::move(results), tanpatuFlg, false);
    }
    OpenWindow(kGemTab);
}

void GatyaControoler::PremiamButton() {
    std::vector<Tavern::Result> results = Tavern::DoPremiamGatya();
    if (results.empty()) return Hub().ararrtControoler->ShowArrart(Alert::NotEnoughScoutTickets);
    // It counts as a single draw, and the premium flag keeps the draw-again button, which is
    // priced in gems, from showing.
    StartReveal(std::move(results), true, true);
    OpenWindow(kSelectTab);
}

// A new draw ends whatever the last one left running.
void GatyaControoler::StartReveal(std::vector<Tavern::Result> results, bool single, bool premium) {
    StopRoutine("DoGatya");
    CancelAllInvokes();
    gatyaKekkaID = std::move(results);
    // count is how many units are left after the one being shown, and hyoujiCount is that one's
    // index. Ten results start at 9 and 0 and end at -1 and 10. The callers never pass an empty
    // list, which DoGatya could not index.
    count = std::ssize(gatyaKekkaID) - 1;
    hyoujiCount = 0;
    // Taps are ignored until DoGatya has finished showing the unit.
    clickFlg = false;
    tmpTanpatuFlg = single;
    premiamFlg = premium;
    skipUnitGetEffWindow->SetActive(false);
    reveal_.root->SetActive(true);
    reveal_.skipButton->SetActive(count > 0);
    reveal_.againButton->SetActive(false);
    reveal_.backButton->SetActive(false);
    StartRoutine("DoGatya", DoGatya());
}

Routine GatyaControoler::DoGatya() {
    const Tavern::Result result = gatyaKekkaID[hyoujiCount];
    const int unit = result.unit;
    const int rarity = UnitDatas[unit][UnitCol::Rarity];
    Reveal& r = reveal_;
    r.tapArea->SetActive(false);
    Play(Sfx::RecruitKnock);
    if (count == 0) r.skipButton->SetActive(false);
    // The last unit's pieces are still up from the run before, so all of them are hidden and then
    // brought back step by step.
    for (GameObject* slot : {r.halo, &r.picture->Object(), &r.mark->Object(), r.namePlate, r.newMark, &r.cap->Object(),
                             &r.tickets->Object()}) {
        slot->SetActive(false);
    }
    for (GameObject* star : r.stars) star->SetActive(false);
    co_await WaitSeconds(0.1);

    r.halo->SetActive(true);
    theme::Pop(*r.halo);
    const auto& placement = TextData::UnitGatyacData[unit];
    // The table holds the scale in percent: 85 becomes 0.85.
    const float scale = placement[PlacementCol::Scale] / 100.f;
    r.picture->sprite = Hub().GetSprite(unit, SpriteType::Unit);
    // The size comes from the sprite, so this follows the change of picture.
    r.picture->SetNativeSize();
    r.picture->Object().scale = {scale, scale, 1};
    r.picture->Object().position = {placement[PlacementCol::X], placement[PlacementCol::Y], 0};
    r.picture->Object().SetActive(true);
    theme::Pop(r.picture->Object());
    r.mark->sprite = theme::syuzokuMark(UnitDatas[unit][UnitCol::Element]);
    r.mark->Object().SetActive(true);
    co_await WaitSeconds(0.2);

    r.namePlate->SetActive(true);
    r.name->SetText(LocaraizeText::UnitName(unit));
    theme::Sparkle(*r.namePlate, 360 + 120 * rarity, theme::unitReartyColor(rarity).Lighter(0.5f));
    if (result.IsNew()) {
        r.newMark->SetActive(true);
        theme::Pop(*r.newMark);
    } else if (!Saved::GuideSeen(GuideId::DuplicateRecruit)) {
        // Delayed so that the guide doesn't cover the unit at once. EndReveal cancels it by this
        // name, so the two must match.
        Invoke("CallTYutoreal25", kGuideDelay, [] { Home().ShowGuideOnce(GuideId::DuplicateRecruit); });
    }
    co_await WaitSeconds(0.2);

    // Rarity counts from 0, so 0 lights one star and 2 lights three; the second test keeps a
    // higher rarity inside the array.
    for (int i = 0; i <= rarity && i < std::ssize(r.stars); ++i) {
        r.stars[i]->SetActive(true);
        theme::Pop(*r.stars[i]);
        Play(Sfx::DoorOpens);
        co_await WaitSeconds(0.15);
    }

    // What the result gave, as it was booked: a raised cap, or tickets once the cap stood at its highest.
    if (!result.IsNew()) {
        const bool cap = result.gift == Tavern::Result::Gift::LevelCap;
        ui::Text& plate = cap ? *r.cap : *r.tickets;
        plate.SetText(LocaraizeText::Label(cap ? "recruit.capGift" : "recruit.ticketGift", result.amount));
        plate.Object().SetActive(true);
        theme::Pop(plate.Object());
        co_await WaitSeconds(0.1);
    }

    r.tapArea->SetActive(true);
    clickFlg = true;
    --count;
    ++hyoujiCount;
    // Below zero means that was the last unit. A single draw checks for a new tavern level right
    // here, while a ten-draw leaves that to EndReveal.
    if (count < 0) {
        if (tmpTanpatuFlg) {
            r.againButton->SetActive(!premiamFlg && GlobalParam::haveGem >= Tavern::kGemsPerUnit);
            CheckSakabaLevelUp();
        }
        r.backButton->SetActive(true);
        // Alone, the back button stands in the middle; it moves 270 aside when draw-again is
        // shown.
        r.backButton->position.x = r.againButton->IsActive() ? kBesideAgain : 0;
        r.tapArea->SetActive(false);
    }
}

void GatyaControoler::RezokuButton() {
    if (!clickFlg) return;
    // Lowered at once, so a second quick tap can't start another run beside the first.
    clickFlg = false;
    if (count >= 0) {
        StartRoutine("DoGatya", DoGatya());
        return;
    }
    EndReveal();
}

void GatyaControoler::EndReveal() {
    reveal_.root->SetActive(false);
    skipUnitGetEffWindow->SetActive(false);
    // Otherwise a guide still waiting out its second would open after the reveal is gone.
    CancelInvoke("CallTYutoreal25");
    CheckSakabaLevelUp();
    OpenWindow(tabNum);
    Play(Sfx::Close);
    premiamFlg = false;
}

void GatyaControoler::SkippButton() {
    // The routine has to stop first, or it would go on counting and playing behind the page. A
    // count of -1 with clickFlg up then makes the next RezokuButton close the reveal.
    StopRoutine("DoGatya");
    count = -1;
    clickFlg = true;
    reveal_.root->SetActive(false);
    skipUnitGetEffWindow->SetActive(true);
    Play(Sfx::RecruitKnock);
    for (int i = 0; i < std::ssize(skipUnitGetEffIcon); ++i) {
        // Spare icons are hidden, so a page made for more units also fits a shorter draw.
        const bool shown = i < std::ssize(gatyaKekkaID);
        skipUnitGetEffIcon[i]->SetActive(shown);
        if (shown) skipUnitGetEffIcon[i]->ShowIcon(gatyaKekkaID[i]);
    }
}

void GatyaControoler::CheckSakabaLevelUp() {
    if (!Tavern::CheckSakabaLevelUp()) return;
    StartRoutine("ShowUnRockUnit", ShowUnRockUnit(Saved::TavernLevel()));
}

Routine GatyaControoler::ShowUnRockUnit(int level) {
    LevelUp& up = upGread_;
    up.root->SetActive(true);
    up.level->SetText(LocaraizeText::Label("recruit.tavernLevel", level + 1));
    up.unlockText->SetActive(false);
    up.tapPrompt->SetActive(false);
    // Up while the plates are still appearing; it tells CloseUpgreadEff whether a tap means finish
    // or close.
    unlockEffFlg = true;
    Play(Sfx::RecruitLegendary);
    for (SkipGetEffIcon* plate : up.plates) plate->SetActive(false);
    const std::vector<int> units = Tavern::UnitsUnlockedAt(level);
    CentreUnlockPlates(std::ssize(units));
    co_await WaitSeconds(2);

    // A level that opens no units keeps this text hidden and goes straight on to the tap prompt.
    up.unlockText->SetActive(!units.empty());
    for (int i = 0; i < std::ssize(up.plates) && i < std::ssize(units); ++i) {
        ShowUnlockedPlate(i, units[i]);
        Play(Sfx::RecruitResult);
        co_await WaitSeconds(0.3);
    }
    EndUnlockEff();
}

void GatyaControoler::ShowUnlockedPlate(int slot, int unit) {
    SkipGetEffIcon& plate = *upGread_.plates[slot];
    // Plates the routine has already shown are left alone, so finishing early doesn't make them
    // pop twice.
    if (plate.IsActive()) return;
    plate.SetActive(true);
    plate.ShowUnlocked(unit);
    theme::Pop(plate);
}

void GatyaControoler::EndUnlockEff() {
    unlockEffFlg = false;
    upGread_.tapPrompt->SetActive(true);
}

void GatyaControoler::CloseUpgreadEff() {
    // A tap while the guild still grows shows all it opened at once; the next one closes.
    if (unlockEffFlg) {
        // Stopped before the rest is filled in, or the routine would go on playing its sounds over
        // the finished page.
        StopRoutine("ShowUnRockUnit");
        const std::vector<int> units = Tavern::UnitsUnlockedAt(Saved::TavernLevel());
        upGread_.unlockText->SetActive(!units.empty());
        for (int i = 0; i < std::ssize(upGread_.plates) && i < std::ssize(units); ++i) ShowUnlockedPlate(i, units[i]);
        return EndUnlockEff();
    }
    upGread_.root->SetActive(false);
    OpenWindow(tabNum);
    Home().ShowGuideOnce(GuideId::RecruitLevel);
}

void GatyaControoler::GetPremiamCiket() {
    // A refused claim ends here with no sound and no refresh.
    if (!Tavern::GetPremiamCiket()) return;
    Play(Sfx::StageClear);
    OpenWindow(kSelectTab);
    Hub().goldCounter->ShowGetItemInfo(0, theme::Goods::ScoutTicket, Tavern::kBarClaimTickets);
}

void GatyaControoler::ShowpremiamUnit() {
    for (int slot = 0; slot < Tavern::kSelectSlots; ++slot)
        premiamUnits[slot]->ShowPremiamIcon(Tavern::SelectedUnit(slot));
    const int tickets = Wallet::Stock(Key::ParkGatyaTcikets);
    palemiamTicetNum->SetText(std::to_string(tickets));
    ShowPrice(*premianGetButton, tickets >= Tavern::kTicketsPerSelectDraw);
    Home().ShowGuideOnce(GuideId::SelectRecruiting);
}

void GatyaControoler::OpenPremiamList(int num) {
    // Remembers which of the slots the unit list is choosing for, and is set before the list
    // opens.
    premiamPos = num;
    UnitListWindow& list = *Hub().unitListWindow;
    list.tabNum = 0;
    list.OpenWindow(UnitListWindow::kSelectRecruit);
    Play(Sfx::Button);
}

void GatyaControoler::ShowOrbWindow() {
    const int stones = Wallet::Stock(Key::OrbGatyaPoint);
    orbPointText[0]->SetText(std::to_string(stones));
    const bool enough = stones >= GetItemEffectWindow::kStonesPerAccessory;
    orbPointText[1]->SetColor(enough ? theme::kCream : kShort);
    // Steps back like the gem buttons when the stones fall short; a tap still says why.
    orbButton_->SetTone(enough ? theme::Tone::Gold : theme::Tone::Slate);
}

void GatyaControoler::GetOrbButton() {
    // Room is checked before the stones are taken, so a full store costs nothing. Pay then both
    // tests and takes the stones, and its false leads to the other alert.
    if (GetState::GetOrbDataIndex() == kNone) return Hub().ararrtControoler->ShowArrart(Alert::AccessoriesFull);
    if (!Wallet::Pay(Key::OrbGatyaPoint, GetItemEffectWindow::kStonesPerAccessory)) {
        return Hub().ararrtControoler->ShowArrart(Alert::NotEnoughMagicStones);
    }
    getItemEffectWindow->OpenWindow();
    ShowOrbWindow();
}

void GatyaControoler::CloseGetOrbWindow() {
    Play(Sfx::Button);
    getItemEffectWindow->SetActive(false);
    ShowOrbWindow();
}

void GatyaControoler::GemShopButton() {
    ChangeTab(kShopTab);
    Home().ShowGuideOnce(GuideId::GemShop);
}

void GatyaControoler::SohwAdMoview() {
    Play(Sfx::Button);
    Hub().yesNoButtonControoler->ShowYesNoWindow(Question::GemBonus);
}

// Leaving the tavern ends its reveals; all that they showed is booked already.
void GatyaControoler::OnHide() {
    // The reveal and the level-up hang on the popups canvas and not on this window, so hiding the
    // window doesn't take them along. The flag is lowered too, as the level-up may end here before
    // EndUnlockEff has run.
    CancelAllInvokes();
    reveal_.root->SetActive(false);
    skipUnitGetEffWindow->SetActive(false);
    upGread_.root->SetActive(false);
    unlockEffFlg = false;
}
