/*
 * Records where the object has been while it moves faster than the least speed, and drops points
 * once they are too old, also while it stands still.
 */
#include "platform/render/world/Trail.h"

void Trail::OnUpdate() {
    const Point here{Object().WorldPosition(), Time::Now()};
    // Without time passing there is no speed to measure.
    if (here.time == last_.time) return;

    if (last_.time >= 0 && glm::distance(here.position, last_.position) > leastSpeed * (here.time - last_.time)) {
        // Starts the ribbon where the fast movement began.
        if (points_.empty()) points_.push_back(last_);
        points_.push_back(here);
    }
    while (!points_.empty() && points_.front().time < here.time - seconds) points_.pop_front();
    last_ = here;
}

void Trail::OnHide() {
    Roster::OnHide();
    points_.clear();
    last_.time = -1;
}
