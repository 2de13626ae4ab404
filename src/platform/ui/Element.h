#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Placement.h"

namespace ui {

class Painter;

// A component that takes part in the interface: it draws, or changes how its object and the children are placed.
// Derive from it for a graphic with a mesh of its own.
class Element : public Component {
public:
    // The origin is the centre of the object's box.
    virtual void Draw(Painter& /*painter*/, Vec2 /*size*/) {}
    virtual void Adjust(Placement& /*placement*/) const {}
};

// Cuts the children off at the object's box, for drawing and for taps.
class Clip : public Element {
public:
    void Adjust(Placement& placement) const override { placement.clip = placement.clip.Within(placement.Bounds()); }
};

}  // namespace ui
