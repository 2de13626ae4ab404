/*
 * Works out which part of the window the game fills, and converts between window pixels and canvas
 * points. Everything is derived from the stored window size at each call, so a resize holds from
 * the next call on.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Screen {
namespace {

// Width over height.
constexpr float kWidest = 0.76f;
constexpr float kNarrowest = 9.f / 22;

glm::ivec2 window{540, 960};

Vec2 FrameCentre() {
    const Viewport frame = Frame();
    return {frame.x + frame.width / 2.f, frame.y + frame.height / 2.f};
}

}  // namespace

void Resize(int width, int height) {
    // At least 1 each way, so that the scale never becomes zero and can be divided by.
    window = {std::max(width, 1), std::max(height, 1)};
}
glm::ivec2 WindowSize() {
    return window;
}

Viewport Frame() {
    glm::ivec2 size = window;
    // A window of 1920 by 1080 gets a frame 608 wide, starting at x = 656.
    if (size.x > size.y * kWidest) size.x = std::max(1l, std::lround(size.y * kDesignSize.x / kDesignSize.y));
    // A window of 400 by 1000 gets a frame 978 high, starting at y = 11.
    if (size.x < size.y * kNarrowest) size.y = std::lround(size.x / kNarrowest);
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

float PixelsPerUnit() {
    return std::min(Frame().width / kDesignSize.x, Frame().height / kDesignSize.y);
}
Vec2 CanvasSize() {
    return Vec2(Frame().width, Frame().height) / PixelsPerUnit();
}
Vec2 ToCanvas(Vec2 windowPixel) {
    return (windowPixel - FrameCentre()) * Vec2(1, -1) / PixelsPerUnit();
}
Vec2 ToWindow(Vec2 canvasPoint) {
    return FrameCentre() + canvasPoint * Vec2(1, -1) * PixelsPerUnit();
}

void Capture(std::string file) {
    PendingCaptures().push_back(std::move(file));
}

std::vector<std::string>& PendingCaptures() {
    static std::vector<std::string> files;
    return files;
}

int& DrawCalls() {
    static int count = 0;
    return count;
}

}  // namespace Screen
