#pragma once

#include "platform/ui/Element.h"

namespace ui {

struct PanelStyle {
    // The fill runs from `top` to `bottom`; sideways, from left to right.
    Color top = kClear;
    Color bottom = kClear;
    float radius = 0;
    float border = 0;
    Color borderTop = kClear;
    Color borderBottom = kClear;
    // A soft rim outside the panel: a shadow when dark and dropped, a glow when bright.
    float shadow = 0;
    Color shadowColor = kBlack.WithAlpha(0.5f);
    float shadowDrop = 0;
    bool sideways = false;

    static constexpr PanelStyle Flat(Color color, float radius = 0) { return {color, color, radius}; }
};

// A rounded rectangle with a gradient, a border and a shadow: geometry, so it is sharp at any size.
class Panel : public Element {
public:
    explicit Panel(const PanelStyle& look) : style(look) {}

    PanelStyle style;
    // Multiplies all colours of the style.
    Color color;

    void Draw(Painter& painter, Vec2 size) override;
};

Panel& AddPanel(GameObject& parent, const Box& box, const PanelStyle& style);

}  // namespace ui
