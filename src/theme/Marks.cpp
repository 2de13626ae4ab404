/*
 * Turns game numbers into colours and sprite names. The colours and currency names come from
 * tables through Nearest, the numbered sprites from a prefix through Numbered, and both clamp the
 * index, so a bad number gives the first or last entry instead of reading outside a table. Several
 * sprite counts are the sizes of the colour tables, so a colour added there also calls for one
 * more numbered sprite.
 */
#include "theme/Marks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "theme/Palette.h"

namespace theme {
namespace {

constexpr std::array kElementColors = {Color::Hex(0xff6242), Color::Hex(0x45a8ff), Color::Hex(0x52d273),
                                       Color::Hex(0xd9deea), Color::Hex(0xb06cf0)};
constexpr std::array kItemColors = {Color::Hex(0x9aa1b0), Color::Hex(0x62c474), Color::Hex(0x52a5f5),
                                    Color::Hex(0xb574f2), Color::Hex(0xf7bd3e), Color::Hex(0xff6470)};
constexpr std::array kUnitColors = {Color::Hex(0xb9835a), Color::Hex(0x8fb4dc), Color::Hex(0xf7bd3e)};
// In the order of the Goods enum in the header, whose values index this table.
constexpr std::array kGoods = {
    "Gold", "Gem", "ScoutTicket", "MagicStone", "EnhancementStone", "RareEnhancementStone", "TreasuryTicket"};
constexpr int kKinds = 6;
constexpr int kMaterials = 6;

template <class Array>
auto Nearest(const Array& values, int index) {
    return values[std::clamp<int>(index, 0, values.size() - 1)];
}

// Counts from 0: with a count of 6, index 9 gives "Ui/ItemFrame_5" and -1 gives "Ui/ItemFrame_0".
Sprite Numbered(std::string_view prefix, int index, int count) {
    return fmt::format("{}_{}", prefix, std::clamp(index, 0, count - 1));
}

}  // namespace

Color syuzokuColor(int element) {
    return Nearest(kElementColors, element);
}
Sprite syuzokuMark(int element) {
    return Numbered("Ui/Element", element, kElementColors.size());
}

Color reartyColor(int rarity) {
    return Nearest(kItemColors, rarity);
}
Color reartyBackColor(int rarity) {
    return reartyColor(rarity).Mixed(kIndigo, 0.45f);
}
Sprite itemFlameSprite(int rarity) {
    return Numbered("Ui/ItemFrame", rarity, kItemColors.size());
}
Sprite itemkindMark(int kind) {
    return Numbered("Ui/Kind", kind, kKinds);
}
Sprite startSprite(bool lit) {
    return lit ? "Ui/Star_0" : "Ui/Star_1";
}

Color unitReartyColor(int rarity) {
    return Nearest(kUnitColors, rarity);
}
Sprite unitFlame(int rarity) {
    return Numbered("Ui/UnitFrame", rarity, kUnitColors.size());
}

Sprite normalItemsAtlas(int goods) {
    return fmt::format("Currency/{}", Nearest(kGoods, goods));
}
Sprite sozaiSprite(int materialKind) {
    return Numbered("Material/Material", materialKind, kMaterials);
}

}  // namespace theme
