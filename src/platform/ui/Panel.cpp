/*
 * Builds a panel from nested outlines joined into bands of triangles. Drawing runs from the shadow
 * to the fill, the border and the faded edge, so later parts cover earlier ones. The outlines of
 * one panel share a step count, so equal positions in two of them face each other, and joining
 * relies on that.
 */
#include "platform/ui/Panel.h"

#include <algorithm>
#include <array>

#include "platform/ui/draw/Painter.h"

namespace ui {
namespace {

// The outlines of one rounded rectangle, at any distance inside or outside its edge.
class Contours {
public:
    Contours(Painter& painter, Vec2 size, const PanelStyle& style, Color tint)
        : painter_(painter), half_(size / 2.f), tint_(tint), sideways_(style.sideways) {
        radius_ = std::min({style.radius, half_.x, half_.y});
        const float pixels = (radius_ + style.shadow) * painter.PixelsPerUnit() * painter.Scale();
        // Steps per corner grow with the square root of its size on screen: 25 pixels give 6, 100
        // give 13, and 14 is the limit.
        steps_ = std::clamp(static_cast<int>(std::sqrt(pixels) * 1.3f), 1, 14);
    }

    // Returns the outline's first vertex.
    int Add(float inset, Color top, Color bottom, float drop = 0) {
        constexpr std::array<Vec2, 4> kCorners = {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
        inset = std::min({inset, half_.x, half_.y});
        // Insets shrink the corner and negative ones widen it: a radius of 20 becomes 15 at inset
        // 5 and 25 at -5. At radius 0 the corner's vertices coincide, but their number stays the
        // same for Join.
        const float radius = std::max(radius_ - inset, 0.f);
        const int first = painter_.BeginShape();
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= steps_; ++step) {
                const float angle = (corner + static_cast<float>(step) / steps_) * kPi / 2;
                const Vec2 point =
                    kCorners[corner] * (half_ - inset - radius) + radius * Vec2(std::cos(angle), std::sin(angle));
                // Runs from 0 at the top edge to 1 at the bottom, or from left to right. Points
                // outside the box are clamped to the end colours.
                const float share = 0.5f + (sideways_ ? point.x / half_.x : -point.y / half_.y) / 2;
                painter_.Vertex(point - Vec2(0, drop), top.Mixed(bottom, std::clamp(share, 0.f, 1.f)) * tint_);
            }
        }
        return first;
    }

    void Fill(int outline) {
        // A fan from the first vertex covers the whole outline because a rounded rectangle is
        // convex.
        for (int i = 1; i + 1 < Count(); ++i) painter_.Triangle(outline, outline + i, outline + i + 1);
    }

    // Fills the band between two outlines, and returns the second.
    int Join(int from, int to) {
        for (int i = 0; i < Count(); ++i) {
            // Wraps from the last vertex to the first, which closes the ring.
            const int next = (i + 1) % Count();
            painter_.Triangle(from + i, to + i, to + next);
            painter_.Triangle(from + i, to + next, from + next);
        }
        return to;
    }

private:
    int Count() const { return 4 * (steps_ + 1); }

    Painter& painter_;
    Vec2 half_;
    Color tint_;
    bool sideways_;
    float radius_;
    int steps_;
};

}  // namespace

void Panel::Draw(Painter& painter, Vec2 size) {
    if (size.x <= 0 || size.y <= 0 || color.a <= 0) return;
    Contours contours(painter, size, style, color);

    if (style.shadow > 0) {
        const auto rim = [&](float inset, float strength) {
            const Color shade = style.shadowColor.WithAlpha(style.shadowColor.a * strength);
            return contours.Add(inset, shade, shade, style.shadowDrop);
        };
        // The shadow is a ring with an open middle. Its inner edge is inset by at least the drop,
        // so that no gap shows below the panel: inset 8 and drop 8 put it right on the bottom
        // edge.
        const int core = rim(std::max(style.shadowDrop, 1.f), 1);
        contours.Join(contours.Join(core, rim(-style.shadow * 0.4f, 0.3f)), rim(-style.shadow, 0));
    }

    // Edges fade out over one pixel. Square sheets do not, so that they can meet each other and the screen's edge.
    const float soft = style.radius > 0 ? 0.5f / (painter.PixelsPerUnit() * std::max(painter.Scale(), 0.1f)) : 0;
    int outline = contours.Add(style.border + soft, style.top, style.bottom);
    if (style.top.a > 0 || style.bottom.a > 0) contours.Fill(outline);

    const bool bordered = style.border > 0;
    const Color top = bordered ? style.borderTop : style.top;
    const Color bottom = bordered ? style.borderBottom : style.bottom;
    if (bordered) {
        // The band between these two outlines blends fill into border over about a pixel. The
        // lower bound keeps a very thin border from crossing the outline added next.
        outline = contours.Join(outline, contours.Add(std::max(style.border - soft, soft), top, bottom));
        outline = contours.Join(outline, contours.Add(soft, top, bottom));
    }
    if (soft > 0) contours.Join(outline, contours.Add(-soft, top.WithAlpha(0), bottom.WithAlpha(0)));
}

Panel& AddPanel(GameObject& parent, const Box& box, const PanelStyle& style) {
    return parent.AddChild(box).Add<Panel>(style);
}

}  // namespace ui
