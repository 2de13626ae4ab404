/*
 * Draws three stats as a filled triangle with a soft outline. SetStatsLong turns the raw values
 * into shares from 0 to 1, and Draw scales each corner's direction by its share. The directions
 * lie 120 degrees apart.
 */
#include "home/widgets/RadarTriangleGraphic.h"

#include "platform/ui/draw/Painter.h"
#include "state/Arithmetic.h"

namespace {

constexpr float kSin60 = 0.8660254f;

// A band along the edge that fades out over a pixel on both sides.
void DrawEdge(ui::Painter& painter, Vec2 from, Vec2 to, float width, Color color) {
    const float length = glm::distance(from, to);
    // Two stats of 0 put both corners on the centre; an edge without length has no direction and
    // would divide by zero.
    if (length <= 1e-5f) return;
    const Vec2 across = Vec2(from.y - to.y, to.x - from.x) / length;
    const float inner = width / 2, outer = inner + 1 / painter.PixelsPerUnit();
    const int first = painter.BeginShape();
    for (const float offset : {-outer, -inner, inner, outer}) {
        for (const Vec2 end : {from, to})
            painter.Vertex(end + across * offset, std::abs(offset) > inner ? color.WithAlpha(0) : color);
    }
    // Four offsets at two ends make eight vertices, a strip of six triangles.
    for (int i = first; i < first + 6; ++i) painter.Triangle(i, i + 1, i + 2);
}

}  // namespace

void RadarTriangleGraphic::SetStatsLong(int64_t atkValue, int64_t defValue, int64_t hpValue) {
    // The sums saturate, and dividing before doubling keeps the reach within 64 bits. Stats of 30,
    // 60 and 90 average 60, so the reach is 120 and the shares are 0.25, 0.5 and 0.75.
    const int64_t reach = 2 * (SatAdd(SatAdd(atkValue, defValue), hpValue) / 3);
    const auto share = [reach](int64_t value) {
        return reach > 0 ? std::clamp(static_cast<float>(value) / reach, 0.f, 1.f) : 0;
    };
    atk = share(atkValue);
    def = share(defValue);
    hp = share(hpValue);
}

void RadarTriangleGraphic::Draw(ui::Painter& painter, Vec2 size) {
    const float radius = std::min(size.x, size.y) / 2 - outlineThickness;
    const std::array corners = {radius * atk * Vec2(1, 0), radius * def * Vec2(-0.5f, kSin60),
                                radius * hp * Vec2(-0.5f, -kSin60)};

    const int first = painter.BeginShape();
    for (const Vec2 corner : corners) painter.Vertex(corner, color);
    painter.Triangle(first, first + 1, first + 2);
    for (size_t i = 0; outlineThickness > 0 && i < corners.size(); ++i) {
        DrawEdge(painter, corners[i], corners[(i + 1) % corners.size()], outlineThickness, outlineColor);
    }
}
