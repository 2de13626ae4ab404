#pragma once

#include "platform/scene/GameObject.h"

namespace theme {

// The dark sheet over everything between two scenes. While any of it shows, it takes all input. It runs on real time.
class FadeSheet : public Component {
public:
    // Starts out of the way.
    static FadeSheet& Build();

    // Covers the screen at once, and lifts.
    void Lift(float seconds = 0.35f);
    // Comes down, and stays.
    void Lower(float seconds = 0.8f);
};

}  // namespace theme
