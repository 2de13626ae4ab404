#pragma once

// The order of the canvases, from the back to the front.
namespace theme::Layer {

enum : int {
    Scene,    // The home screen, the battle's HUD.
    Windows,  // Main windows.
    Header,   // The purse, which stays in view above them.
    Popups,   // What opens on top of a window: reveals, cut-ins, results.
    Dialog,
    Guide,
    Toast,
    Debug,
    Fade,
};

}  // namespace theme::Layer
