#pragma once

#include "platform/core/Math.h"
#include "platform/ui/TextStyle.h"
#include "theme/Type.h"

// Where a help page is written, for the checks that every page fits.
namespace HelpLook {

// Below the page's picture.
inline constexpr Vec2 kPicture{320, 320};
inline constexpr Vec2 kPageBox{1040, 700};
inline constexpr ui::TextStyle kPage = theme::kBody.Sized(46).Left().Top();

}  // namespace HelpLook
