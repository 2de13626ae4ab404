#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

// What is on the screen, as a player would find it.
namespace ui {

class Control;

// The control that a tap on this point of the canvas reaches, if any.
Control* ControlAt(Vec2 canvasPoint);

struct ReachableControl {
    std::string name;
    Vec2 windowPixel;  // A tap here reaches it.
};
std::vector<ReachableControl> ReachableControls();

struct VisibleText {
    std::string text;
    bool fits;
    float size;       // As drawn, in design pixels,
    float askedSize;  // and as its style asks, before it shrank to fit.
    size_t lines;
};
std::vector<VisibleText> VisibleTexts();

// The resource paths of the pictures that show, back to front.
std::vector<std::string> VisiblePictures();

}  // namespace ui
