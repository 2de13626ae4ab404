#include "home/sound/SoundController.h"
#include "scenes/Scenes.h"
#include "state/hub/CallSinglton.h"

SettingManerger& BuildHub() {
    GameObject& hub = GameObject::Create("Hub");
    auto& setting = hub.Add<SettingManerger>();
    hub.Add<CallSinglton>();
    setting.soundController = GameObject::Create("Sound").Add<SoundController>();
    return setting;
}
