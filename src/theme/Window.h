#pragma once

#include <functional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Forward.h"

namespace theme {

// The top of the screen that main windows leave free for the purse, and the width of their bodies.
inline constexpr float kHeaderHeight = 150;
inline constexpr float kMainBodyWidth = 1118;

struct WindowPlan {
    // None: no title ribbon.
    std::string title;
    // None: a main window, as large as the screen allows. Its body is at least kMainBodyWidth by 1780, less on a screen
    // with a notch, and grows with tall screens: anchor to its top and bottom and let a list take the rest.
    Vec2 size{0};
    // None: no close button.
    std::string closeOperation;
    std::function<void()> close;
};

// A framed window over a scrim that swallows all taps beneath. It starts hidden and eases in whenever it is shown.
struct Window {
    GameObject& root;  // Show and hide this; the window's behaviour goes here too.
    GameObject& frame;
    GameObject& body;
    ui::Text* title;
    ui::Button* closeButton;
};

Window AddWindow(GameObject& parent, const WindowPlan& plan);
// Makes the close button of a window that has one call `close`.
void OnClose(const Window& window, std::function<void()> close);

// A window and the behaviour that sits on its root.
template <class W>
struct WindowOf {
    W& behaviour;
    Window frame;
};

// A window with a close button, whose behaviour W sits on its root and is closed by one of its own operations: the
// button is bound once the behaviour exists.
template <class W, class Close>
WindowOf<W> AddWindowOf(GameObject& parent, WindowPlan plan, Close close) {
    plan.close = [] {};
    const Window frame = AddWindow(parent, plan);
    W& behaviour = frame.root.Add<W>();
    OnClose(frame, [&behaviour, close] { close(behaviour); });
    return {behaviour, frame};
}
// The height of a main window's body on a canvas of the given height, without the margin for a notch.
float MainBodyHeight(float canvasHeight);

// The window's frame alone.
GameObject& AddFrame(GameObject& parent, const Box& box);
// A title on a banner.
ui::Text& AddRibbon(GameObject& parent, const Box& box, std::string_view title);
// Fills the parent, dims what is behind and swallows taps.
GameObject& AddScrim(GameObject& parent);

}  // namespace theme
