/*
 * Draws a sprite as one quad, cropped to its box and fill share, or as nine quads when a rim is
 * set. The size in screen pixels selects the patch from the picture cache, and nothing is drawn
 * when the cache has none to give.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/ui/draw/Painter.h"
#include "platform/ui/draw/PictureCache.h"

namespace ui {
namespace {

void DrawSliced(Painter& painter, const Patch& patch, Vec2 size, Vec2 natural, float rim, Color color, bool additive) {
    // Rims that do not fit share the box: a rim of 40 in a box 60 wide becomes 30 on either side,
    // with an empty middle.
    const Vec2 edge = glm::min(Vec2(rim), size / 2.f);
    const std::array<Vec2, 4> at = {-size / 2.f, edge - size / 2.f, size / 2.f - edge, size / 2.f};
    const std::array<Vec2, 4> share = {Vec2(0), rim / natural, 1.f - rim / natural, Vec2(1)};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            painter.Quad({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                         patch.Part({{share[x].x, share[y].y}, {share[x + 1].x, share[y + 1].y}}), color, additive);
        }
    }
}

}  // namespace

void Image::Draw(Painter& painter, Vec2 size) {
    if (!sprite || color.a <= 0 || fillAmount <= 0 || size.x <= 0 || size.y <= 0) return;

    const Vec2 natural = sprite.Size();
    const Vec2 ratio = size / natural;
    const float zoom = nineSlice > 0         ? 1
                       : fit == Fit::Contain ? std::min(ratio.x, ratio.y)
                                             : std::max(ratio.x, ratio.y);
    const float atRest = std::max(natural.x, natural.y) * zoom * painter.PixelsPerUnit();
    const int pixels = static_cast<int>(std::lround(atRest * painter.Scale()));
    // Compares with the size at the previous draw, so a picture that is being zoomed does not
    // count as steady.
    const bool steady = std::exchange(lastPixels_, pixels) == pixels;
    const Patch* patch = painter.Pictures().Find(sprite, pixels, static_cast<int>(std::lround(atRest)), steady);
    if (!patch) return;
    if (nineSlice > 0) return DrawSliced(painter, *patch, size, natural, nineSlice, color, additive);

    const Area whole = Area::Around(Vec2(0), fit == Fit::Stretch ? size : natural * zoom);
    Area shown = whole.Within(Area::Around(Vec2(0), size));
    const int axis = fill == Fill::Rightwards ? 0 : 1;
    shown.max[axis] = glm::mix(shown.min[axis], shown.max[axis], std::min(fillAmount, 1.f));
    // The crop as shares of the picture: a 200 by 100 picture covering a 100 by 100 box shows -50
    // to 50 of -100 to 100, so 0.25 to 0.75 across. Half filled rightwards, it ends at 0.5.
    const Area share{(shown.min - whole.min) / whole.Size(), (shown.max - whole.min) / whole.Size()};
    painter.Quad(shown, patch->Part(share), color, additive);
}

Image& AddImage(GameObject& parent, const Box& box, Sprite sprite, Color color) {
    return parent.AddChild(box).Add<Image>(sprite, color);
}

}  // namespace ui
