#include "field/BattleField.h"
#include "scenes/Scenes.h"
#include "state/hub/SettingManerger.h"

void BuildBattleScene() {
    SettingManerger& hub = BuildHub();
    BuildField(hub);
}
