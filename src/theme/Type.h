#pragma once

#include "platform/ui/TextStyle.h"
#include "theme/Palette.h"

// The game's text styles. Vary them in place: kBody.Left().Top(), kNumber.Sized(64).
namespace theme {

// On dark panels.
inline constexpr ui::TextStyle kBody{.size = 42, .color = kCream, .outlineColor = kNight};
inline constexpr ui::TextStyle kCaption = kBody.Sized(36).Colored(kMist);
inline constexpr ui::TextStyle kHeading = kBody.Sized(50).Colored(kPaleGold).Outlined(3);
// On parchment.
inline constexpr ui::TextStyle kReading = kBody.Sized(44).Colored(kInk);
// Over pictures and the scene.
inline constexpr ui::TextStyle kOverScene = kBody.Outlined(5);
inline constexpr ui::TextStyle kNumber = kOverScene.Sized(48).OneLine();
// Window titles, and the great announcements.
inline constexpr ui::TextStyle kTitle{.size = 60,
                                      .color = kPaleGold,
                                      .outline = 5,
                                      .outlineColor = Color::Hex(0x2a1208),
                                      .typeface = ui::Typeface::Serif};
inline constexpr ui::TextStyle kBanner = kTitle.Sized(130).Outlined(10);

}  // namespace theme
