/*
 * Gives a top margin of 140 when the stored flag is 1, otherwise 0.
 */
#include "theme/SmartTopPadding.h"

#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"

float SmartTopPadding::Padding() {
    constexpr float kPadding = 140;
    return Prefs::GetInt(Key::SafeAreaFlg) == 1 ? kPadding : 0;
}
