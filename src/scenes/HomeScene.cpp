#include "home/HomeControoler.h"
#include "home/bonus/ADController.h"
#include "home/daily/LoginWindow.h"
#include "home/dungeon/DungeonControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/settings/SettingWindow.h"
#include "platform/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "state/hub/SettingManerger.h"
#include "theme/Layers.h"

void BuildHomeScene() {
    SettingManerger& hub = BuildHub();
    HomeControoler& home = HomeControoler::Build(ui::Canvas::Create("Home", theme::Layer::Scene));
    hub.homeControoler = home;
    hub.aDController = home.Object().Get<ADController>();
    hub.goldCounter = GoldCounter::Build();

    // A window lies over those that were built before it.
    GameObject& windows = ui::Canvas::Create("Windows", theme::Layer::Windows);
    home.settingWindow = SettingWindow::Build(
        windows, [&home] { home.CloseSettingWindow(); }, [&home] { home.PrivacyPolicyJump(); });
    home.dungeonControoler = DungeonControoler::Build(windows, home);
    home.loginWindow = LoginWindow::Build(windows, home);

    // Units and parties.

    // Recruiting.

    // Equipment and the blacksmith.

    // Help.
}
