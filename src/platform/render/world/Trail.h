#pragma once

#include <deque>

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/Roster.h"
#include "platform/scene/Behaviour.h"

// A ribbon of light behind an object while it moves fast. Hiding the object clears it.
class Trail : public Roster<Trail, Behaviour> {
public:
    struct Point {
        Vec3 position;
        double time;
    };

    // The ribbon shows the picture's middle column across its width.
    Sprite sprite;
    Color color;
    float width = 0.2f;
    float seconds = 0.15f;
    float leastSpeed = 3;

    // The oldest first.
    const std::deque<Point>& Points() const { return points_; }

    void OnUpdate() override;

private:
    void OnHide() override;

    std::deque<Point> points_;
    Point last_{{}, -1};
};
