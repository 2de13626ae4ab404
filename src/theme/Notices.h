#pragma once

#include "platform/scene/Box.h"

// Where short notices stand: low on the screen, just above the guide's talk. Every window is centred or hangs from the
// purse, so no window's title comes down here, and the purse stays in view.
namespace theme {

inline constexpr float kToastHeight = 190;
inline constexpr float kToastY = 880;  // its centre's height above the bottom of the screen
inline constexpr float kPowerNoticeHeight = 96;
// A change of battle power stands just above the toast, since the two often come together.
inline constexpr float kPowerNoticeY = kToastY + kToastHeight / 2 + 24 + kPowerNoticeHeight / 2;

inline Box ToastBox() {
    return Box::Bottom(0, kToastY, 1080, kToastHeight);
}
inline Box PowerNoticeBox() {
    return Box::Bottom(0, kPowerNoticeY, 430, kPowerNoticeHeight);
}

}  // namespace theme
