#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

// The colours, frames and marks by which every screen tells elements, rarities and currencies apart.
// An index out of range gives the nearest one.
namespace theme {

// By element.
Color syuzokuColor(int element);
Sprite syuzokuMark(int element);

// By the rarity of an item or accessory, 0 to 5: the bright colour, a duller one for backdrops, and the frame.
Color reartyColor(int rarity);
Color reartyBackColor(int rarity);
Sprite itemFlameSprite(int rarity);
Sprite itemkindMark(int kind);
Sprite startSprite(bool lit);

// By the rarity of a unit.
Color unitReartyColor(int rarity);
Sprite unitFlame(int rarity);

// Currencies and materials.
namespace Goods {
enum : int { Gold, Gem, ScoutTicket, MagicStone, EnhancementStone, RareEnhancementStone, TreasuryTicket };
}
Sprite normalItemsAtlas(int goods);
Sprite sozaiSprite(int materialKind);

}  // namespace theme
