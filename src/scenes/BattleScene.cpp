#include "battle/combat/Combatants.h"
#include "battle/flow/GameControoler.h"
#include "battle/hud/EnemySkillButton.h"
#include "battle/hud/GameView.h"
#include "battle/hud/HudLayout.h"
#include "field/BattleField.h"
#include "scenes/Scenes.h"
#include "state/hub/SettingManerger.h"

void BuildBattleScene() {
    SettingManerger& hub = BuildHub();
    const HudLayout::Regions hud = HudLayout::CreateRegions();
    BuildField(hub);
    GameView& view = GameView::Build(hud);
    hub.gameView = view;
    hub.limitBreakButton = view.LimitBreakButtonObject();
    // The unit panels, the enemy's marks and the cut-ins lie over the HUD's plates.
    BuildCombatants(hub, hud);
    EnemySkillButton::Build(hud.enemy, HudLayout::kEnemySkillButton);
    hub.gameControoler = GameControoler::Build(hud);
}
