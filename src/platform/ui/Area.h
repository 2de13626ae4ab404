/*
 * Describes a rectangle by its two corners, with the tests and the intersection built on them.
 */
#pragma once

#include "platform/core/Math.h"

namespace ui {

// An upright rectangle.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    static Area Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The edges count as inside.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Areas that lie apart give a maximum below the minimum, which IsEmpty reports: 0 to 1 within
    // 2 to 3 becomes 2 to 1.
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

}  // namespace ui
