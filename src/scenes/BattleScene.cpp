#include "battle/combat/Combatants.h"
#include "battle/flow/GameControoler.h"
#include "battle/hud/EnemySkillButton.h"
#include "battle/hud/GameView.h"
#include "battle/hud/HudLayout.h"
#include "battle/party/CharaWindow.h"
#include "field/BattleField.h"
#include "field/debug/bugScpiot.h"
#include "guide/TyutorealControoler.h"
#include "platform/app/App.h"
#include "platform/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "state/hub/SettingManerger.h"
#include "theme/Layers.h"

void BuildBattleScene() {
    SettingManerger& hub = BuildHub();
    const HudLayout::Regions hud = HudLayout::CreateRegions();
    BuildField(hub);
    // The view's plates lie under the fighters' panels and marks.
    GameView& view = GameView::Build(hud);
    hub.gameView = view;
    hub.limitBreakButton = view.LimitBreakButtonObject();
    BuildCombatants(hub, hud);
    // The guide points at the first unit's panel once a skill is ready.
    hub.tyutorealControoler->tyutorealHand[0] = hub.charaWindow[0]->AddPointingHand();
    EnemySkillButton::Build(hud.enemy, HudLayout::kEnemySkillButton);
    hub.gameControoler = GameControoler::Build(hud);
    if (App::IsDebug()) hub.bs = bugScpiot::Build(ui::Canvas::Create("Debug", theme::Layer::Debug));
}
