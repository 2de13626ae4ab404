#include "scenes/Scenes.h"
#include "state/hub/SettingManerger.h"

void BuildBattleScene() {
    BuildHub();
}
