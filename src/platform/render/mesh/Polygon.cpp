/*
 * Makes and reworks closed outlines as lists of points, the last joining the first. Star, Cog, Arc
 * and Symmetric produce points, Inset moves them, and Triangulate cuts the area into index
 * triples. Inset keeps the number and order of the points, so triangles found for an outline also
 * fit its inset. Inset and Triangulate both take the inside to be on the left of each edge, so a
 * clockwise outline would grow and yield no triangles.
 */
#include "platform/render/mesh/Polygon.h"

#include <numeric>

namespace Polygon {
namespace {

Vec2 Polar(float radius, float degrees) {
    return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

// Above 0 when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// An ear bends left and holds no other remaining point, not even on its edges. Points are compared
// by place rather than index, so a second point on a corner does not block it.
bool IsEar(const Points& outline, const std::vector<int>& remaining, const std::array<int, 3>& corners) {
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    return Turn(a, b, c) > 0 && std::ranges::none_of(remaining, [&](int index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

}  // namespace

Points Star(int points, float outerRadius, float innerRadius) {
    Points outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Five points give steps of 36 degrees: outer at 90, inner at 126, outer at 162.
        outline.push_back(Polar(i % 2 ? innerRadius : outerRadius, 90 + 180.f * i / points));
    }
    return outline;
}

Points Cog(int teeth, float outerRadius, float innerRadius) {
    Points outline;
    const float pitch = 360.f / teeth;
    for (int i = 0; i < teeth; ++i) {
        // With 12 teeth the pitch is 30 degrees: the first tooth rises from 0 to 4.2, stays out
        // until 13.8 and is down at 18.
        outline.push_back(Polar(innerRadius, pitch * i));
        outline.push_back(Polar(outerRadius, pitch * (i + 0.14f)));
        outline.push_back(Polar(outerRadius, pitch * (i + 0.46f)));
        outline.push_back(Polar(innerRadius, pitch * (i + 0.6f)));
    }
    return outline;
}

Points Arc(Vec2 centre, float radius, float from, float to, int steps) {
    Points arc;
    // Makes steps + 1 points, so steps must be at least 1.
    for (int i = 0; i <= steps; ++i) arc.push_back(centre + Polar(radius, from + (to - from) * i / steps));
    return arc;
}

Points Symmetric(const Points& rightHalf) {
    constexpr float kOnAxis = 1e-4f;
    Points outline = rightHalf;
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
        // Points on the axis are their own mirror image and would otherwise appear twice.
        if (point->x > kOnAxis) outline.emplace_back(-point->x, point->y);
    }
    return outline;
}

Points Inset(const Points& outline, float distance) {
    constexpr float kSharpest = 0.3f;  // Keeps the tips of spikes from shooting inward.
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };
    Points inset;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // Moves both edges by the distance: at a square corner the dot product is 0, so the point
        // shifts by the full distance along each normal. Neighbouring points must differ, or an
        // edge has no direction.
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpest));
    }
    return inset;
}

std::vector<std::array<int, 3>> Triangulate(const Points& outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    // Starts over after each cut, since removing a point can make ears of its neighbours. A full
    // round without an ear ends the loop; otherwise n points give n - 2 triangles.
    for (size_t at = 0; remaining.size() >= 3 && at < remaining.size();) {
        const size_t count = remaining.size();
        const std::array corners{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (IsEar(outline, remaining, corners)) {
            triangles.push_back(corners);
            remaining.erase(remaining.begin() + at);
            at = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

}  // namespace Polygon
