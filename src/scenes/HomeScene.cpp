/*
 * Builds the home scene and ties its windows together. BuildHub and HomeControoler come first; the
 * windows are then built, stored in fields of `home` and, where they need it, given callbacks that
 * lead back to `home`. The order of the steps matters: within a canvas it decides which window
 * lies on top, and some windows are handed others that must already exist. A few of the same parts
 * are stored in `hub` as well.
 */
#include "field/debug/bugScpiot.h"
#include "guide/TyutorealControoler.h"
#include "guide/help/HelpControoler.h"
#include "home/HomeControoler.h"
#include "home/bonus/ADController.h"
#include "home/daily/LoginWindow.h"
#include "home/dungeon/DungeonControoler.h"
#include "home/missions/MissiontWindowControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/review/ScialWindow.h"
#include "home/settings/SettingWindow.h"
#include "home/shop/ShopKeeperPanel.h"
#include "home/upgrades/MusouPowerWindow.h"
#include "platform/app/App.h"
#include "platform/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "state/hub/SettingManerger.h"
#include "theme/Layers.h"
#include "units/chest/GetItemEffectWindow.h"
#include "units/detail/WeaponLevelUpWindow.h"
#include "units/items/EpuipeYesNoWindow.h"
#include "units/items/ItemKyoukaWindow.h"
#include "units/items/MaterialWindow.h"
#include "units/list/UnitListWindow.h"
#include "units/orbs/OrbWindow.h"
#include "units/party/PartyWindow.h"
#include "units/recruit/GatyaControoler.h"
#include "units/recruit/PickUpCharaWindow.h"
#include "units/recruit/UnitGatyaWindow.h"
#include "units/shop/SideShop.h"
#include "units/smithy/BlackSmithWindow.h"

void BuildHomeScene() {
    SettingManerger& hub = BuildHub();
    HomeControoler& home = HomeControoler::Build(ui::Canvas::Create("Home", theme::Layer::Scene));
    hub.homeControoler = home;
    // The home object already carries its ADController, which is given the tavern's button further
    // down.
    hub.aDController = home.Object().Get<ADController>();
    hub.goldCounter = GoldCounter::Build();

    // A window lies over those that were built before it.
    GameObject& windows = ui::Canvas::Create("Windows", theme::Layer::Windows);
    home.scialWindow = ScialWindow::Build(ui::Canvas::Create("Review", theme::Layer::Popups));
    // `home` is a reference, so `[&home]` binds to the controller itself and stays valid after
    // this function returns. Fields such as `scialWindow` are read when a callback runs, not here.
    home.settingWindow =
        SettingWindow::Build(windows, {.close = [&home] { home.CloseSettingWindow(); },
                                       .showPrivacyPolicy = [&home] { home.PrivacyPolicyJump(); },
                                       .askForReview = [&home] { home.scialWindow->ShowReviewWindow(); }});
    home.dungeonControoler = DungeonControoler::Build(windows, home);
    home.loginWindow = LoginWindow::Build(ui::Canvas::Create("Login", theme::Layer::Popups), home);
    home.missiontWindow = MissiontWindowControoler::Build(windows, [&home] { home.CloseMissionWindow(); });
    home.shopKeeperPanel = ShopKeeperPanel::Build(ui::Canvas::Create("Shop", theme::Layer::Popups), home);
    home.musouPowerWindow = MusouPowerWindow::Build(windows, [&home] { home.CloseMusouPowerWindow(); });

    // Recruiting. The unit list lies over it, to choose the units of select recruitment.
    GameObject& popups = ui::Canvas::Create("Popups", theme::Layer::Popups);
    // Built before the tavern because openSideShop captures it.
    SideShop& sideShop = SideShop::Build(popups);
    // showMissions may use guildMissiontWindow although it is set only after this call, since the
    // field is read when the callback runs.
    GatyaControoler& tavern =
        GatyaControoler::Build(windows, popups,
                               {.close = [&home] { home.CloseGatyaWindow(); },
                                .showMissions = [&home] { home.guildMissiontWindow->OpenWindow(); },
                                .openDoor = [&home] { home.OpenDoorRecruiting(); },
                                .openFeatured = [&home] { home.OpenPickUpWindwWindow(); },
                                .openSideShop = [&sideShop] { sideShop.OpenWindow(0); }});
    // Goes into a plate of the tavern, not straight into a canvas, so the tavern must be there
    // first.
    home.guildMissiontWindow = MissiontWindowControoler::BuildInto(*tavern.missionPlate);
    home.gatyaControoler = tavern;
    // Entry 1 is the tavern's button; entry 0 is not set here.
    hub.aDController->adMovieButton[1] = tavern.adMovieButton;
    home.unitGatyaWindow = UnitGatyaWindow::Build(windows, [&home] { home.CloseDoorRecruiting(); });
    home.pickUpCharaWindow = PickUpCharaWindow::Build(windows, [&home] { home.ClosePickUpWindwWindow(); });
    // One window in two fields, so the onRevealed set below through `home` also holds when the
    // tavern uses it.
    home.getItemEffectWindow = tavern.getItemEffectWindow =
        GetItemEffectWindow::Build({"GatyaControoler.GetOrbButton", [&tavern] { tavern.GetOrbButton(); }},
                                   {"GatyaControoler.CloseGetOrbWindow", [&tavern] { tavern.CloseGetOrbWindow(); }});

    // Units and parties.
    home.partyWindow = PartyWindow::Build(
        windows, [&home] { home.ClosePartyWindow(true); },
        [&home] {
            // The party window closes before the unit list opens, and false tells this way out
            // from the plain close, which passes true.
            home.ClosePartyWindow(false);
            home.OpenUnitChangeWindow(UnitListWindow::kParty);
        });
    // The two unit lists are built alike but for the flag; only the one built with false is also
    // given to the hub.
    home.unitListWindow = UnitListWindow::Build(windows, false);
    hub.unitListWindow = home.unitListWindow;
    home.TogijyouuUnitListWindow = UnitListWindow::Build(windows, true);
    home.unitDetealWindow = WeaponLevelUpWindow::Build(windows);

    // Equipment and the blacksmith.
    BlackSmithWindow& smithy = BlackSmithWindow::Build(windows, {.close = [&home] { home.CloseBlackSmithWindow(); },
                                                                 .openDismantle = [&home] { home.OpenSellWindow(); },
                                                                 .homeBadge = home.blackSmithBage});
    home.blackSmithWindow = smithy;
    // Set only now because the smithy did not exist when the window was built.
    home.getItemEffectWindow->onRevealed = [&smithy] { smithy.ShowHaveGatyaPointWindow(); };
    home.equipWindow = MaterialWindow::Build(windows, ListMode::Equip, MaterialWindow::Origin::UnitDetail);
    home.orbWindow = OrbWindow::Build(windows, true);
    // Built before shopSellWindow, which takes it as an argument.
    home.sellOrbWindow = OrbWindow::Build(windows, false);
    home.shopSellWindow =
        MaterialWindow::Build(windows, ListMode::Dismantle, MaterialWindow::Origin::Blacksmith, home.sellOrbWindow);
    home.kyoukaWindow = MaterialWindow::Build(windows, ListMode::Strengthen, MaterialWindow::Origin::Strengthening);
    // The two steps are built after the three lists, so they lie over them, and each step is
    // shared by all three.
    ItemKyoukaWindow& materialStep = ItemKyoukaWindow::Build(windows);
    EpuipeYesNoWindow& stoneStep = EpuipeYesNoWindow::Build(windows);
    for (MaterialWindow* list : {home.equipWindow.Get(), home.shopSellWindow.Get(), home.kyoukaWindow.Get()}) {
        list->kyoukaWindow = materialStep;
        list->stoneWindow = stoneStep;
    }

    // Help.
    home.helpControoler = HelpControoler::Build(
        windows, [&home] { home.CloseHelpWindow(); }, [&home] { home.PrivacyPolicyJump(); });

    // Replaces the guide's whole set of hands, where the battle scene sets entry 0 alone.
    hub.tyutorealControoler->tyutorealHand = home.tyutorealHand;
    // Outside debug runs this function does not set `bs`.
    if (App::IsDebug()) hub.bs = bugScpiot::Build(ui::Canvas::Create("Debug", theme::Layer::Debug));
}
