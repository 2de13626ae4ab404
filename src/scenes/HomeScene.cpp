#include "guide/TyutorealControoler.h"
#include "home/HomeControoler.h"
#include "home/dungeon/DungeonControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/settings/SettingWindow.h"
#include "platform/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "state/hub/SettingManerger.h"
#include "theme/Layers.h"
#include "units/chest/GetItemEffectWindow.h"
#include "units/recruit/GatyaControoler.h"
#include "units/recruit/PickUpCharaWindow.h"
#include "units/recruit/UnitGatyaWindow.h"
#include "units/shop/SideShop.h"
#include "units/smithy/BlackSmithWindow.h"

void BuildHomeScene() {
    SettingManerger& hub = BuildHub();
    HomeControoler& home = HomeControoler::Build(ui::Canvas::Create("Home", theme::Layer::Scene));
    hub.homeControoler = home;
    hub.goldCounter = GoldCounter::Build();

    // A window lies over those that were built before it.
    GameObject& windows = ui::Canvas::Create("Windows", theme::Layer::Windows);
    home.settingWindow = SettingWindow::Build(
        windows, [&home] { home.CloseSettingWindow(); }, [&home] { home.PrivacyPolicyJump(); });
    home.dungeonControoler = DungeonControoler::Build(windows, home);

    // Units and parties.

    // Recruiting.
    GameObject& popups = ui::Canvas::Create("Popups", theme::Layer::Popups);
    SideShop& sideShop = SideShop::Build(popups);
    GatyaControoler& tavern = GatyaControoler::Build(windows, popups,
                                                     {.close = [&home] { home.CloseGatyaWindow(); },
                                                      .openDoor = [&home] { home.OpenDoorRecruiting(); },
                                                      .openFeatured = [&home] { home.OpenPickUpWindwWindow(); },
                                                      .openSideShop = [&sideShop] { sideShop.OpenWindow(0); }});
    home.gatyaControoler = tavern;
    home.unitGatyaWindow = UnitGatyaWindow::Build(windows, [&home] { home.CloseDoorRecruiting(); });
    home.pickUpCharaWindow = PickUpCharaWindow::Build(windows, [&home] { home.ClosePickUpWindwWindow(); });
    home.getItemEffectWindow = tavern.getItemEffectWindow =
        GetItemEffectWindow::Build({"GatyaControoler.GetOrbButton", [&tavern] { tavern.GetOrbButton(); }},
                                   {"GatyaControoler.CloseGetOrbWindow", [&tavern] { tavern.CloseGetOrbWindow(); }});

    // Equipment and the blacksmith.
    BlackSmithWindow& smithy = BlackSmithWindow::Build(windows, {.close = [&home] { home.CloseBlackSmithWindow(); },
                                                                 .openDismantle = [&home] { home.OpenSellWindow(); },
                                                                 .homeBadge = home.blackSmithBage});
    home.blackSmithWindow = smithy;
    home.getItemEffectWindow->onRevealed = [&smithy] { smithy.ShowHaveGatyaPointWindow(); };

    // Help.

    hub.tyutorealControoler->tyutorealHand = home.tyutorealHand;
}
