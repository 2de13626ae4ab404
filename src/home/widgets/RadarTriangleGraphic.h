#pragma once

#include <cstdint>

#include "platform/ui/Element.h"

// A triangle whose corners reach out as far as a unit's attack, defence and HP. Attack points to the right.
class RadarTriangleGraphic : public ui::Element {
public:
    // Each from 0 to 1.
    float atk = 1, def = 1, hp = 1;
    Color color;
    Color outlineColor{1, 0.6f, 0, 1};
    float outlineThickness = 2;

    // A value of twice the average of the three reaches its corner.
    void SetStatsLong(int64_t atkValue, int64_t defValue, int64_t hpValue);

    void Draw(ui::Painter& painter, Vec2 size) override;
};
