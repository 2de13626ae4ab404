/*
 * Builds the shared controllers that the home and battle scenes both start from, each call making
 * a new set.
 */
#include "guide/TyutorealControoler.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/settings/Language.h"
#include "home/sound/SoundController.h"
#include "scenes/Scenes.h"
#include "state/hub/CallSinglton.h"

SettingManerger& BuildHub() {
    LoadLanguage();
    GameObject& hub = GameObject::Create("Hub");
    auto& setting = hub.Add<SettingManerger>();
    hub.Add<CallSinglton>();
    setting.soundController = GameObject::Create("Sound").Add<SoundController>();
    setting.ararrtControoler = ArarrtControoler::Build();
    setting.yesNoButtonControoler = YesNoButtonControoler::Build();
    setting.tyutorealControoler = TyutorealControoler::Build();
    // The reference is to a component of the Hub object and lasts only as long as that does.
    return setting;
}
