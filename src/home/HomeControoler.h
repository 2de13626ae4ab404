#pragma once

#include <array>
#include <vector>

#include "data/ids/GuideId.h"
#include "platform/device/Clock.h"
#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class ADController;
class BlackSmithWindow;
class DungeonControoler;
class GatyaControoler;
class GetItemEffectWindow;
class HelpControoler;
class LoginWindow;
class MaterialWindow;
class MissiontWindowControoler;
class MusouPowerWindow;
class OrbWindow;
class PartyWindow;
class PickUpCharaWindow;
class ScialWindow;
class SettingWindow;
class ShopKeeperPanel;
class Showcase;
class UnitGatyaWindow;
class UnitListWindow;
class WeaponLevelUpWindow;
enum class Question;

namespace theme {
class CountBadge;
}

// The home screen, and the way into and out of each of its windows. Its creation is where the game begins, on every
// start and on every return from a run: it may send the player on to the opening story or to an interrupted run.
//
// There is no stack of windows. An open main window holds GlobalParam::windowOpenFlg[kMainWindow] and hides the menu;
// whatever runs on top of one holds [kSubWindow], and until that is released the window beneath does not close.
class HomeControoler : public Behaviour {
public:
    static HomeControoler& Build(GameObject& canvas);

    // The windows, wired by the scene.
    Handle<DungeonControoler> dungeonControoler;
    Handle<MissiontWindowControoler> missiontWindow;
    Handle<MissiontWindowControoler> guildMissiontWindow;  // The same list as a tab of the recruiting window.
    Handle<SettingWindow> settingWindow;
    Handle<LoginWindow> loginWindow;
    Handle<HelpControoler> helpControoler;
    Handle<ScialWindow> scialWindow;

    Handle<UnitListWindow> unitListWindow;
    Handle<UnitListWindow> TogijyouuUnitListWindow;
    Handle<PartyWindow> partyWindow;
    Handle<WeaponLevelUpWindow> unitDetealWindow;

    Handle<MaterialWindow> equipWindow;
    Handle<MaterialWindow> shopSellWindow;
    Handle<OrbWindow> sellOrbWindow;  // The accessories' tab of the dismantle panel.
    Handle<MaterialWindow> kyoukaWindow;
    Handle<OrbWindow> orbWindow;
    Handle<BlackSmithWindow> blackSmithWindow;
    Handle<GetItemEffectWindow> getItemEffectWindow;

    Handle<GatyaControoler> gatyaControoler;
    Handle<UnitGatyaWindow> unitGatyaWindow;
    Handle<PickUpCharaWindow> pickUpCharaWindow;
    Handle<ShopKeeperPanel> shopKeeperPanel;
    Handle<MusouPowerWindow> musouPowerWindow;

    // The parts of the screen that others switch.
    Handle<GameObject> meinMenuButton;
    Handle<theme::CountBadge> blackSmithBage;
    std::vector<Handle<theme::CountBadge>> missionBages;
    std::vector<Handle<theme::CountBadge>> charengeBages;
    std::array<Handle<GameObject>, HomeHand::Count> tyutorealHand;

    // The steps that all openers and closers share. LeaveWindow refuses while a sub-window is open.
    void EnterWindow(bool withSound = true);
    bool LeaveWindow(bool withSound = true);
    // Asks for a GuideId unless it has been seen; true when it asked.
    bool ShowGuideOnce(int guide);

    // Dungeons, missions, settings and help.
    void OpenDungeonSelectWindow();
    void CloseDungeonSelectWindow();
    void OpenBunasDungenWindow();
    void OpenMissonWindow();
    void CloseMissionWindow();
    void OpenSettingWindow();
    void CloseSettingWindow();
    // The confirmation dialog, unless a main window is open.
    void OpenYesNoWindow(Question type, int param1 = -1);
    void OpenHelpWindow();
    void CloseHelpWindow();
    void PrivacyPolicyJump();

    // Units. The list opens to edit the party (type 0) or to browse (1).
    void OpenUnitChangeWindow(int type);
    void CloseUnitChangeWindow();
    void OpenTogijyouUnitListWindow();
    // Back from the arena's decks to the normal one, whose totals are computed anew.
    void LeaveArenaDecks();
    void OpenPartyWindow();
    void ClosePartyWindow(bool seFlg);
    void OpenUnitDetealWindow(bool seFlg, int unitID);
    void CloseUnitDetealWindow();

    // The blacksmith, with the dismantle panel on top of it, and the stone-strengthening list.
    void OpenBlackSmithWindow();
    void CloseBlackSmithWindow();
    void OpenSellWindow();
    void CloseSellWindow();
    void OpenKyoukaWindow(int num);
    void CloseKyoukaWindow();

    // Recruiting.
    void OpenGatyaWindow();
    void CloseGatyaWindow();
    void OpenPickUpWindwWindow();
    void ClosePickUpWindwWindow();
    // The door of the older recruiting, over the tavern.
    void OpenDoorRecruiting();
    void CloseDoorRecruiting();

    // The shop-keeper's counter, for the developer: recruiting, or power seals for gold.
    void OpenGetUnitWindow();
    void OpenMusouPowerBuyWindow();
    void OpenGatyaYesNOWindou();
    void YesButton();
    void BuyMusouPoint();
    void CloseShopKeeperPanel();
    // The upgrades and the seals in hand, for the developer.
    void OpenMusouPowerWindow();
    void CloseMusouPowerWindow();

    // The day: its login bonus, which can be doubled once, and its challenge dungeons, dated by the web.
    void GetServerTime(std::function<void(Clock::Time utc)> callback);
    void GetLoginBunas();
    void CloseLogionButton();
    void ShowAdButton_Login();

    // Asks the store for its review sheet when the time has come; the panel asks in the game's own words.
    void CheckReviewWindow();
    void RequestReview();

    // Each brings one part of the screen up to date.
    void ShowUnit();
    void CheckMissonComplate();
    void CheckCharengeBages();
    void ShowBunasdungeonButton();
    void CheckMaxItems();

    CreationOrder Order() const override { return CreationOrder::Controller; }

private:
    static constexpr int kStrengtheningFloor = 7;  // Equipment is strengthened once this floor is cleared.

    enum ShopOffer : int { kRecruitOffer = 0, kPowerSealOffer = 2 };

    void OnCreate() override;
    void OpenShopKeeperPanel();
    void Refresh();
    void CheckCharangeDungeon();
    void OnToday(Clock::Time serverUtc);

    void AddMainMenu(GameObject& menu);
    void AddSideButtons(GameObject& menu);
    void AddBonusButtons(GameObject& menu);
    void AddDeveloperButtons(GameObject& menu);

    Showcase* showcase_ = nullptr;
    int yesnoType = kRecruitOffer;
    GameObject* bunasDungeonButton_ = nullptr;
    ui::Text* bunasTicketText_ = nullptr;
    ui::Text* arrartText_ = nullptr;
};
