#pragma once

// All that laying out one of the game's screens takes. For source files; headers make do with theme/Forward.h.
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "theme/Button.h"
#include "theme/ButtonRow.h"
#include "theme/Layers.h"
#include "theme/Marks.h"
#include "theme/Motion.h"
#include "theme/Surfaces.h"
#include "theme/Tabs.h"
#include "theme/Tile.h"
#include "theme/Type.h"
#include "theme/Widgets.h"
#include "theme/Window.h"
