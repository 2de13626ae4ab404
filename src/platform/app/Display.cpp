/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into the game's own. Open
 * has to succeed before events are pumped or frames drawn, since the rest works on the one window
 * kept here. The size reaches Screen through FollowSize, once on opening and again on a change,
 * and pointer positions are scaled to that size on their way to Input. A frame goes from Clear
 * through the drawing to Present, and WritePng reads it in between.
 */
#include "platform/app/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Gl.h"
#include "platform/render/Screen.h"

namespace Display {
namespace {

constexpr float kShareOfDesktop = 0.88f;
constexpr glm::ivec2 kSmallest{180, 320};

SDL_Window* window = nullptr;

glm::ivec2 ComfortableSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::WindowSize();
    // The height is a share of the desktop's usable height, and the width follows from the
    // design's proportions: 1000 usable points give a height of 880. A tiny desktop still gets the
    // smallest size.
    return glm::max(glm::ivec2(Screen::kDesignSize * (desktop.h * kShareOfDesktop / Screen::kDesignSize.y)), kSmallest);
}

void FollowSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::Resize(width, height);
}

// Events count in points, of which a dense screen has fewer than pixels.
Vec2 ToPixel(int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // In a window 540 points wide with 1080 pixels to draw on, x = 100 becomes 200. The sizes
    // start at 1 so that the division holds even if SDL leaves them as they are.
    return Vec2(x, y) * Vec2(Screen::WindowSize()) / Vec2(width, height);
}

void SetIcon(const Sprite& icon) {
    if (SDL_Surface* surface = icon ? IMG_Load(Resources::Locate(Sprite::ResourceOf(icon.Path())).c_str()) : nullptr) {
        SDL_SetWindowIcon(window, surface);
        // SDL keeps its own copy of the icon.
        SDL_FreeSurface(surface);
    }
}

// SDL reports the first finger as the mouse, too.
void PassOn(const SDL_Event& event) {
    using Kind = Input::Event::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Push(
                {event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, ToPixel(event.button.x, event.button.y)});
        case SDL_MOUSEMOTION: return Input::Push({Kind::Move, ToPixel(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return Input::Push({Kind::Wheel, ToPixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_KEYDOWN:
            // A key held down repeats, and only its first press counts.
            if (event.key.keysym.sym == SDLK_SPACE && !event.key.repeat)
                Input::Push({.kind = Kind::KeyDown, .key = Input::Key::Space});
    }
}

}  // namespace

std::optional<std::string> Open(const Options& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With a window, SDL turns SIGINT and SIGTERM into SDL_QUIT; off screen, the signals keep
    // their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    // The click that brings the window to the front counts as a tap too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through EGL a machine without a usable graphics driver gets an answer; through GLX, Xlib ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself SDL falls back on drawing off screen, which would look like a game that hangs. An empty
    // SDL_VIDEODRIVER leaves the choice to SDL as well.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool chosenByHand = chosen && *chosen;
    if (!started || (!chosenByHand && SDL_GetCurrentVideoDriver() == std::string("offscreen"))) {
        return "there is no display: start the game from a graphical desktop, or set DISPLAY";
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = options.size ? *options.size : ComfortableSize();
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) {
        // Close calls SDL again and could replace the error, so the text is copied first.
        const std::string reason = SDL_GetError();
        Close();
        return fmt::format("cannot open an OpenGL ES 3 window ({}): install libgl1-mesa-dri or your graphics driver",
                           reason);
    }
    SDL_GL_SetSwapInterval(0);
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
    SetIcon(options.icon);
    FollowSize();
    return std::nullopt;
}

bool IsOpen() {
    return window != nullptr;
}

void Close() {
    // The context goes before the window it draws to. Open also comes here when it got no window
    // or no context.
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool PumpEvents() {
    bool leftTheForeground = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        PassOn(event);
        // SDL's event is a union, so its window part may be read only for window events.
        const int windowEvent = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT) App::Quit();
        if (windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
        // The release of a held pointer may go to another window, so the press is cancelled.
        if (windowEvent == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push({Input::Event::Kind::Cancel});
        if (windowEvent == SDL_WINDOWEVENT_MINIMIZED || windowEvent == SDL_WINDOWEVENT_HIDDEN ||
            event.type == SDL_APP_WILLENTERBACKGROUND)
            leftTheForeground = true;
    }
    return leftTheForeground;
}

bool IsVisible() {
    return !(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Clear() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor left on by the last drawing would confine the clearing to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.03f, 0.027f, 0.06f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Present() {
    SDL_GL_SwapWindow(window);
    // Off screen nothing swaps, and the drawing would pile up unseen.
    if (SDL_GetCurrentVideoDriver() == std::string("offscreen")) glFinish();
}

bool WritePng(const std::string& file) {
    const glm::ivec2 size = Screen::WindowSize();
    const int pitch = 4 * size.x;
    std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's first row is the bottom one and a PNG's is the top one, so rows swap in pairs: of 5
    // rows, 0 trades with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&pixels[y * pitch], &pixels[y * pitch] + pitch, &pixels[(size.y - 1 - y) * pitch]);
    }
    // Blending can leave alpha below 1 in the frame, which would make parts of the screenshot
    // see-through.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 0xff;

    // The surface borrows the pixels and does not copy them, so the vector must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!written) Log::Warning("cannot write the screenshot {}: {}", file, SDL_GetError());
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace Display
