#pragma once

#include <vector>

#include "platform/core/Math.h"

// The one pointer, mouse or finger, and the few keys that the game knows.
namespace Input {

enum class Key { Space };

struct Event {
    enum class Kind { Down, Up, Move, Wheel, Cancel, KeyDown };

    Kind kind;
    Vec2 windowPixel{0};
    float wheel = 0;
    Key key = Key::Space;
};

// Where the pointer is on the canvas, and what it did in this frame.
Vec2 Position();
bool IsDown();
bool WasPressed();
bool WasReleased();
// It went down in this frame, and no part of the interface swallowed it.
bool WasPressedOnScene();
bool WasKeyPressed(Key key);

// For the window and the frame loop. A frame takes no event after a press, so even the briefest tap lasts a frame.
void Push(const Event& event);
void BeginFrame();

}  // namespace Input
