/*
 * Declares the theme's types by name, enough for pointers and references in headers.
 */
#pragma once

#include "platform/ui/Forward.h"

class Tween;

namespace theme {
class Button;
class FadeSheet;
class Stars;
class Tabs;
class Tile;
}  // namespace theme
