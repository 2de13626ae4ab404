#include "scenes/Scenes.h"
#include "state/hub/SettingManerger.h"

void BuildHomeScene() {
    BuildHub();
}
