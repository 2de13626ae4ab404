#pragma once

#include <algorithm>
#include <cmath>

#include "platform/ui/Panel.h"

namespace ui {

// A panel that fills a share of its parent, from the left or from the bottom.
class Slider : public Panel {
public:
    enum class Direction { Rightwards, Upwards };

    Slider(const PanelStyle& look, Direction direction) : Panel(look), axis_(static_cast<int>(direction)) {}

    // From 0 to 1.
    float Value() const { return Object().anchorMax[axis_]; }
    void SetValue(float value) { Object().anchorMax[axis_] = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f); }

private:
    int axis_;
};

inline Slider& AddSlider(GameObject& parent, const Box& box, const PanelStyle& style,
                         Slider::Direction direction = Slider::Direction::Rightwards) {
    return parent.AddChild(box).AddChild(Box::Fill()).Add<Slider>(style, direction);
}

}  // namespace ui
