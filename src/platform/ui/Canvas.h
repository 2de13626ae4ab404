#pragma once

#include <string>
#include <vector>

#include "platform/ui/Element.h"

namespace ui {

// The top of a tree of interface objects. It fills the screen's frame; canvases of a higher order lie above.
class Canvas : public Component {
public:
    static GameObject& Create(std::string name, int order = 0);
    // Lowest first.
    static std::vector<const Canvas*> All();
    // For the frame loop: follows the shape of the window.
    static void FitAll();

    explicit Canvas(int order) : order_(order) {}

private:
    int order_;
};

}  // namespace ui
