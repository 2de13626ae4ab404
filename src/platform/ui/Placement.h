#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/ui/Area.h"

class GameObject;

namespace ui {

// Where an interface object ends up on the canvas, with all that its ancestors pass down to it.
struct Placement {
    // The object's own space, which has its origin in the object's centre.
    Vec2 origin{0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 size{0};
    Color tint;
    Area clip;

    Vec2 ToCanvas(Vec2 local) const { return origin + right * local.x + up * local.y; }
    Vec2 ToLocal(Vec2 canvasPoint) const;
    float Scale() const;
    Area Bounds() const;
    bool Contains(Vec2 canvasPoint) const;
};

Placement PlacementOf(const GameObject& object);

// Visits every shown interface object, in the order in which they are drawn.
void WalkCanvases(const std::function<void(GameObject&, const Placement&)>& visit);

}  // namespace ui
