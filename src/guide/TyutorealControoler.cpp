#include "guide/TyutorealControoler.h"

#include <algorithm>

#include "battle/flow/GameControoler.h"
#include "data/ids/GuideId.h"
#include "data/ids/MissionId.h"
#include "guide/GuideTexts.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/sound/Clip.h"
#include "home/sound/SoundController.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "state/TimeHold.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "units/recruit/GatyaControoler.h"
#include "units/smithy/BlackSmithWindow.h"

namespace {

using namespace GuideId;

// The guide herself, who joins the party once the arena's last rank has been won.
constexpr int kGuideUnit = 45;
constexpr int kWelcomeGems = 100;
// In the battle the first hand points at the first unit's panel.
constexpr int kFirstUnitHand = 0;
constexpr float kLockLingers = 1;  // seconds after some talks before the home screen's windows open again

bool HoldsTheBattle(int talk) {
    constexpr int kTalks[] = {BattleBasics, Skills,   ElementCoins,   EnemySkills, SlotStarted, BurstReady,
                              AutoMode,     Elements, TreasuryBattle, BonusTarget, EnemyBreak,  DemoStart};
    return std::ranges::find(kTalks, talk) != std::end(kTalks);
}

// Talks over the recruiting window, whose keeper steps aside for them.
bool OverTheTavern(int talk) {
    constexpr int kTalks[] = {Recruiting, Missions, DuplicateRecruit, RecruitLevel, SelectRecruiting, GemShop};
    return std::ranges::find(kTalks, talk) != std::end(kTalks);
}

// The blacksmith speaks these himself, in his own window.
bool AtTheForge(int talk) {
    return talk == Blacksmith || talk == Accessories || talk == Gears;
}

void ShowEach(const std::array<Handle<GameObject>, 2>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) object->SetActive(shown);
    }
}

HomeControoler* Home() {
    return CallSinglton::setting ? Hub().homeControoler.Get() : nullptr;
}

}  // namespace

void TyutorealControoler::CallShowText(int num) {
    // A talk asked for while another is open is dropped, and leaves the open one as it is: its title, its window and
    // the guide's pose.
    if ((GlobalParam::demoBattleFlg && num != DemoStart) || tyutorealFlg) return;

    muted_ = !GlobalParam::audioFlg;
    Object().SetActive(true);
    figure_->SetActive(true);
    for (Tween* tween : unitTW) tween->Restart();
    TYutorealUnitNameText->SetText(LocaraizeText::Ui(UiText::GuideName));
    const bool inBattle = Scene::Name() == SceneName::Battle;
    if (inBattle) titletText->SetText(GuideTexts::TalkTitle(num));
    titleRibbon_->SetActive(inBattle && !titletText->GetText().empty());
    hideObj->SetActive(true);

    tyutorealFlg = true;
    nowID = num;
    if (num == Arena) {
        ShowHand(HomeHand::DungeonButton, false);
        ShowHand(HomeHand::ArenaTab, false);
    }
    windowType = AtTheForge(num) ? kSmithWindow : kGuideWindow;
    tmpStep = GlobalParam::nowStep;
    if (!InstanceText()) return;

    if (HoldsTheBattle(num)) {
        GlobalParam::nowStep = STEP::TYUTOREAL;
        TimeHold::Take(TimeHold::Reason::Guide);
    }
    if (OverTheTavern(num)) ShowEach(Home()->gatyaControoler->hideObj, false);
    if (AtTheForge(num)) {
        hideObj->SetActive(false);
        ShowEach(Home()->blackSmithWindow->hideObj, false);
        // His shop balloon would otherwise pop up beside his words a moment after the forge opens.
        Home()->blackSmithWindow->CancelInvoke("ShowTextWindow");
    }
    for (GameObject* window : textWindow) {
        if (window) window->SetActive(window == textWindow[windowType]);
    }
}

bool TyutorealControoler::InstanceText() {
    const int first = GuideTexts::FirstPage(GuideTexts::TalkPages(), nowID);
    if (first == kNone) {
        // A talk that this language tells without pages is over as soon as it begins.
        CloseTyutorealList();
        return false;
    }
    ShowText(first);
    return true;
}

void TyutorealControoler::ShowText(int num) {
    const GuideTexts::Pages& pages = GuideTexts::TalkPages();
    const auto ofThisTalk = [&](int row) { return GuideTexts::IsPageOf(pages, row, nowID); };
    nowTextNum = num;
    if (!ofThisTalk(num)) return CloseTyutorealList();

    TextLabel[windowType]->SetText(pages[num].text);
    ShowFace(pages[num].face);
    const bool more = ofThisTalk(num + 1);
    nextButton->SetActive(more);
    closeButton->SetActive(!more);
    BackButtonObj->SetActive(ofThisTalk(num - 1));
}

void TyutorealControoler::ShowFace(int shown) {
    if (shown == GuideTexts::kKeepFace) return;
    for (int i = 0; i < std::ssize(face); ++i) face[i]->SetActive(i == shown);
}

void TyutorealControoler::NextButton() {
    ShowText(nowTextNum + 1);
    PlayClick();
}

void TyutorealControoler::BackButton() {
    ShowText(nowTextNum - 1);
    PlayClick();
}

void TyutorealControoler::OKButton() {
    CloseTyutorealList();
}

void TyutorealControoler::CloseTyutorealList() {
    PlayClick();
    tyutorealFlg = false;
    Saved::SetFlag(Key::TrainingTyutorealFlg(nowID));
    FollowUp();
    GlobalParam::nowStep = tmpStep;
    Object().SetActive(false);
}

// What each talk leads on to. The seen flag is already written, so a window opened here does not ask for the talk
// again.
void TyutorealControoler::FollowUp() {
    const auto offLater = [this] { Invoke("Off", kLockLingers, [this] { Off(); }); };
    if (HoldsTheBattle(nowID)) {
        TimeHold::Release(TimeHold::Reason::Guide);
        offLater();
    }
    switch (nowID) {
        case Welcome:
        case DemoEnd: ShowHand(HomeHand::DungeonButton); return offLater();
        case Skills: return ShowHand(kFirstUnitHand);
        case SlotUnlocked: TimeHold::RunAtGameSpeed(); return offLater();
        case Town:
        case BurstUnlocked:
        case MagicStoneFound:
        case ArenaHost:
        case GearsUnlocked: return Off();
        case Party: Home()->OpenPartyWindow(); return Off();
        case Units: Home()->OpenUnitChangeWindow(1); return Off();
        case Recruiting:
            Off();
            ShowEach(Home()->gatyaControoler->hideObj, true);
            Wallet::AddGems(kWelcomeGems);
            return Home()->OpenGatyaWindow();
        case Missions:
            ShowEach(Home()->gatyaControoler->hideObj, true);
            // Over the guild's own mission tab the list is already on screen, and the guild keeps the lock.
            if (Home()->gatyaControoler->IsActive()) return;
            Off();
            return Home()->OpenMissonWindow();
        case GuidesSecret:
            // A save that met this talk again after a repair keeps the guide as she has grown.
            if (!Saved::OwnsUnit(kGuideUnit)) {
                Saved::AddUnit(kGuideUnit);
                Saved::AddToCount(Key::GiftMissonProgress(MissionId::Recruits));
            }
            return Off();
        case Arena: return ShowHand(HomeHand::ArenaRank);
        case Blacksmith:
        case Accessories:
        case Gears:
            ShowEach(Home()->blackSmithWindow->hideObj, true);
            Home()->blackSmithWindow->OpenWindow();
            return Off();
        case TreasuryUnlocked:
            Home()->ShowBunasdungeonButton();
            ShowHand(HomeHand::TreasuryButton);
            return Off();
        case ChallengesUnlocked:
            Off();
            ShowHand(HomeHand::DungeonButton);
            return ShowHand(HomeHand::ChallengeTab);
        case AutoMode: return Hub().gameControoler->ShowAutoButtons();
        case DuplicateRecruit:
        case RecruitLevel:
        case SelectRecruiting:
        case GemShop: return ShowEach(Home()->gatyaControoler->hideObj, true);
        case ArenaUnlocked:
            ShowHand(HomeHand::DungeonButton);
            ShowHand(HomeHand::ArenaTab);
            return Off();
        case NewMember: ShowHand(HomeHand::PartyButton); return Off();
        default: return;
    }
}

void TyutorealControoler::Off() {
    MainWindowLock() = false;
}

void TyutorealControoler::ShowHand(int hand, bool shown) {
    if (hand >= 0 && hand < std::ssize(tyutorealHand) && tyutorealHand[hand]) tyutorealHand[hand]->SetActive(shown);
}

bool TyutorealControoler::IsHandShown(int hand) const {
    return hand >= 0 && hand < std::ssize(tyutorealHand) && tyutorealHand[hand] && tyutorealHand[hand]->IsActive();
}

void TyutorealControoler::PlayClick() const {
    if (!muted_) SoundController::PlayClip(Clip::GuideClick);
}
