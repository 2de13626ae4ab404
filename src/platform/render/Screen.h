#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

// The window's pixels, and the part of them that the game fills.
//
// The canvas is that part in design pixels, with its origin in the middle and y up. It is never smaller than the design
// size, and grows in one direction with the shape of the screen.
namespace Screen {

inline constexpr Vec2 kDesignSize{1242, 2208};

// In window pixels. The frame is centred, so y counts the same from the top and from the bottom.
struct Viewport {
    int x, y, width, height;
};

void Resize(int width, int height);
glm::ivec2 WindowSize();
// The whole window, unless that is too wide or too tall for a portrait game.
Viewport Frame();

Vec2 CanvasSize();
float PixelsPerUnit();
// Window pixels count from the top left.
Vec2 ToCanvas(Vec2 windowPixel);
Vec2 ToWindow(Vec2 canvasPoint);

// How far the safe area begins above the bottom edge. Windows on a desktop have no notch.
inline int SafeAreaBottom() {
    return 0;
}

// The next drawn frame is also written to this file, as PNG.
void Capture(std::string file);
std::vector<std::string>& PendingCaptures();

// Counts the draw calls of the frame being drawn.
int& DrawCalls();

}  // namespace Screen
