/*
 * Picks the language at the start: a saved choice wins, and the device's language is the fallback,
 * with English for codes not listed.
 */
#include "home/settings/Language.h"

#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"

namespace {

int DeviceLanguage() {
    const std::string code = Device::SystemLanguage();
    if (code == "ja") return LanguageIndex::Japanese;
    if (code == "ko") return LanguageIndex::Korean;
    if (code == "zh") return LanguageIndex::TraditionalChinese;
    return code == "id" ? LanguageIndex::Indonesian : LanguageIndex::English;
}

}  // namespace

void LoadLanguage() {
    GlobalParam::langage = Saved::Language(DeviceLanguage());
    // Once written, the choice no longer follows a change of the device's language.
    if (!Prefs::HasKey(Key::Langage)) Prefs::SetInt(Key::Langage, GlobalParam::langage);
}
