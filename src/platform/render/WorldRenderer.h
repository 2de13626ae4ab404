#pragma once

namespace WorldRenderer {

// Draws what the main camera sees into the screen's frame. Does nothing in a scene without a camera.
void Draw();

}  // namespace WorldRenderer
