#pragma once

#include "platform/scene/Behaviour.h"

class Tween;

// A wall that closes one of the two gutters for a while. It starts hidden.
class GutterWall : public Behaviour {
public:
    // Without a look, for the left (0) or the right (1) gutter.
    static GutterWall& Create(GameObject& parent, int side);

    // Shows it and lets it rise.
    void Raise();
    // Lets it sink, and hides it a second later unless it is raised again.
    void Lower();

private:
    Handle<Tween> rise_;
    float top_ = 0;
};
