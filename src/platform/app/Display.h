#pragma once

#include <optional>
#include <string>

#include "platform/render/Sprite.h"

// The window with its OpenGL context, and the events that come through it.
namespace Display {

struct Options {
    std::string title;
    // Without a size, the window is as tall as the desktop comfortably allows.
    std::optional<glm::ivec2> size;
    Sprite icon;
    bool offscreen = false;
};

// Returns a line for the player when there can be no window.
std::optional<std::string> Open(const Options& options);
bool IsOpen();
void Close();

// Passes pointer and key events to Input and follows the window's size. Closing the window, SIGTERM and SIGINT quit the
// App. Returns true when the game has just gone to the background.
bool PumpEvents();
bool IsVisible();

void Clear();
void Present();
// What has been drawn and not yet presented.
bool WritePng(const std::string& file);

}  // namespace Display
