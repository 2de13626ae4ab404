/*
 * Creates canvases, sizes them to the screen and lists them by order. The list holds handles, and
 * All drops those whose canvas is gone.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/render/Screen.h"

namespace ui {
namespace {
std::vector<Handle<Canvas>> canvases;
}

GameObject& Canvas::Create(std::string name, int order) {
    GameObject& object = GameObject::Create(std::move(name));
    canvases.emplace_back(object.Add<Canvas>(order));
    FitAll();
    return object;
}

std::vector<const Canvas*> Canvas::All() {
    std::erase_if(canvases, [](const auto& canvas) { return !canvas; });
    std::vector<const Canvas*> all(canvases.begin(), canvases.end());
    // Stable, so canvases of equal order stay in the order of their creation.
    std::ranges::stable_sort(all, {}, &Canvas::order_);
    return all;
}

void Canvas::FitAll() {
    for (const Canvas* canvas : All()) canvas->Object().size = Screen::CanvasSize();
}

}  // namespace ui
