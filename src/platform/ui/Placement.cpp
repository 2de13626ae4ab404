/*
 * Turns the object tree into places on the canvas. A placement starts as a copy of the parent's,
 * takes on the object's own position, rotation, size and alpha, and is then adjusted by its
 * elements, so children inherit clips, tints and the sinking of a button. Walking visits parents
 * before children, which gives the drawing order.
 */
#include "platform/ui/Placement.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace ui {
namespace {

Placement WholeCanvas() {
    return {.size = Screen::CanvasSize(), .clip = Area::Around(Vec2(0), Screen::CanvasSize())};
}

Placement Place(const GameObject& object, const Placement& parent) {
    // Anchors of 0 and 0.5 in a parent 400 wide put the middle at (0.25 - 0.5) * 400 = -100, and
    // add 200 to the width below.
    const Vec2 anchor = ((object.anchorMin + object.anchorMax) / 2.f - 0.5f) * parent.size;
    // Dropping the depth makes a turn out of the plane look narrower: 60 degrees about the
    // vertical axis halves the width.
    const Vec2 right = Vec2(object.rotation * Vec3(object.scale.x, 0, 0));
    const Vec2 up = Vec2(object.rotation * Vec3(0, object.scale.y, 0));

    Placement placement = parent;
    placement.origin = parent.ToCanvas(anchor + Vec2(object.position));
    placement.right = parent.right * right.x + parent.up * right.y;
    placement.up = parent.right * up.x + parent.up * up.y;
    placement.size = object.size + (object.anchorMax - object.anchorMin) * parent.size;
    placement.tint.a *= std::clamp(object.alpha, 0.f, 1.f);
    // Elements come last because they read the finished size and tint, and one sees what those
    // before it changed.
    for (const auto& component : object.Components()) {
        if (const auto* element = dynamic_cast<const Element*>(component.get())) element->Adjust(placement);
    }
    return placement;
}

void Walk(GameObject& object, const Placement& parent,
          const std::function<void(GameObject&, const Placement&)>& visit) {
    if (!object.IsShown() || object.IsDoomed()) return;
    const Placement placement = Place(object, parent);
    visit(object, placement);
    for (GameObject* child : object.Children()) Walk(*child, placement, visit);
}

}  // namespace

Vec2 Placement::ToLocal(Vec2 canvasPoint) const {
    const float determinant = right.x * up.y - right.y * up.x;
    // An object scaled to nothing has no inverse; infinity lies in no box, so it cannot be hit.
    if (determinant == 0) return Vec2(INFINITY);
    const Vec2 d = canvasPoint - origin;
    return Vec2(d.x * up.y - d.y * up.x, d.y * right.x - d.x * right.y) / determinant;
}

float Placement::Scale() const {
    return std::max(glm::length(right), glm::length(up));
}

Area Placement::Bounds() const {
    // The upright box around a rotated object: 100 by 20 turned by 90 degrees gives 20 by 100.
    return Area::Around(origin, glm::abs(right * size.x) + glm::abs(up * size.y));
}

bool Placement::Contains(Vec2 canvasPoint) const {
    return clip.Contains(canvasPoint) && Area::Around(Vec2(0), size).Contains(ToLocal(canvasPoint));
}

Placement PlacementOf(const GameObject& object) {
    return object.Parent() ? Place(object, PlacementOf(*object.Parent())) : WholeCanvas();
}

void WalkCanvases(const std::function<void(GameObject&, const Placement&)>& visit) {
    for (const Canvas* canvas : Canvas::All()) Walk(canvas->Object(), WholeCanvas(), visit);
}

}  // namespace ui
