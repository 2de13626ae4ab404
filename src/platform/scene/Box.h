#pragma once

#include "platform/core/Math.h"

// Where an interface object lies within its parent, in design pixels with y up. The anchors are shares of the
// parent's rectangle; when they differ, the object stretches with the parent and `size` is added to that stretch.
// An object turns and scales about its centre.
struct Box {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 offset{0};  // From the middle of the anchors to the centre.
    Vec2 size{0};

    // A box of fixed size whose centre lies (x, y) from the named point of the parent.
    static Box At(Vec2 anchor, float x, float y, float w, float h) { return {anchor, anchor, {x, y}, {w, h}}; }
    static Box Center(float x, float y, float w, float h) { return At({0.5f, 0.5f}, x, y, w, h); }
    static Box Top(float x, float y, float w, float h) { return At({0.5f, 1}, x, y, w, h); }
    static Box Bottom(float x, float y, float w, float h) { return At({0.5f, 0}, x, y, w, h); }
    static Box Left(float x, float y, float w, float h) { return At({0, 0.5f}, x, y, w, h); }
    static Box Right(float x, float y, float w, float h) { return At({1, 0.5f}, x, y, w, h); }
    static Box TopLeft(float x, float y, float w, float h) { return At({0, 1}, x, y, w, h); }
    static Box TopRight(float x, float y, float w, float h) { return At({1, 1}, x, y, w, h); }
    static Box BottomLeft(float x, float y, float w, float h) { return At({0, 0}, x, y, w, h); }
    static Box BottomRight(float x, float y, float w, float h) { return At({1, 0}, x, y, w, h); }

    // The whole parent, less margins.
    static Box Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static Box Fill(float left, float top, float right, float bottom) {
        return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
    }

    // A band across the parent, `gap` away from its top or bottom edge and `margin` from its sides.
    static Box TopBand(float gap, float h, float margin = 0) {
        return {{0, 1}, {1, 1}, {0, -gap - h / 2}, {-2 * margin, h}};
    }
    static Box BottomBand(float gap, float h, float margin = 0) {
        return {{0, 0}, {1, 0}, {0, gap + h / 2}, {-2 * margin, h}};
    }
    static Box CenterBand(float y, float h, float margin = 0) {
        return {{0, 0.5f}, {1, 0.5f}, {0, y}, {-2 * margin, h}};
    }

    // Column `index` of `count` equal ones that fill the parent, with `gap` between neighbours.
    static Box Column(int index, int count, float gap = 0) {
        const float share = 1.f / count;
        return {{index * share, 0},
                {(index + 1) * share, 1},
                {gap * ((index + 0.5f) * share - 0.5f), 0},
                {gap * (share - 1), 0}};
    }
};
