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
    // The view's plates lie under the fighters' panels and marks.
    GameView& view = GameView::Build(hud);
    hub.gameView = view;
    hub.limitBreakButton = view.LimitBreakButtonObject();
    BuildCombatants(hub, hud);
    EnemySkillButton::Build(hud.enemy, HudLayout::kEnemySkillButton);
    hub.gameControoler = GameControoler::Build(hud);
}
