#pragma once

#include "platform/core/Math.h"
#include "platform/ui/TextStyle.h"
#include "theme/Type.h"

// The box in which the guide's words are written. In the battle it is dark, for the bright colours that stress words
// there; at home it is parchment.
namespace TalkLook {

inline constexpr Vec2 kWindow{1180, 560};
inline constexpr float kTextMargin = 56;
inline constexpr float kTextTop = 84;      // below the name plate
inline constexpr float kTextBottom = 168;  // above the buttons
inline constexpr Vec2 kTextBox{kWindow.x - 2 * kTextMargin, kWindow.y - kTextTop - kTextBottom};

inline constexpr ui::TextStyle Words(bool inBattle) {
    return (inBattle ? theme::kBody.Sized(44) : theme::kReading).Left().Top();
}

}  // namespace TalkLook
