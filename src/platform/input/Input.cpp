/*
 * Push only queues events; BeginFrame clears the last frame's flags and feeds queued events to
 * Handle, which updates the shared state that the query functions read. Handle also passes pointer
 * events to the router, whose answer to a press decides whether it fell on the scene. The answers
 * change only with the next BeginFrame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>

#include "platform/render/Screen.h"
#include "platform/ui/PointerRouter.h"

namespace Input {
namespace {

struct FrameState {
    bool pressed = false;
    bool pressedOnScene = false;
    bool released = false;
    std::vector<Key> keys;
};

std::deque<Event> queue;
ui::PointerRouter router;
FrameState frame;
Vec2 position{0};
bool down = false;

void Handle(const Event& event) {
    if (event.kind == Event::Kind::KeyDown) return frame.keys.push_back(event.key);
    if (event.kind != Event::Kind::Cancel) position = Screen::ToCanvas(event.windowPixel);

    switch (event.kind) {
        case Event::Kind::Down:
            // The bands beside a framed picture belong to no part of the game.
            if (glm::any(glm::greaterThan(glm::abs(position), Screen::CanvasSize() / 2.f))) break;
            down = frame.pressed = true;
            frame.pressedOnScene = !router.Down(position);
            break;
        case Event::Kind::Up:
        case Event::Kind::Cancel:
            // A press refused in the bands leaves down false, so lifting it reports no release.
            frame.released = down;
            down = false;
            event.kind == Event::Kind::Up ? router.Up(position) : router.Cancel();
            break;
        case Event::Kind::Move: router.Move(position); break;
        case Event::Kind::Wheel: router.Wheel(position, event.wheel); break;
        case Event::Kind::KeyDown: break;
    }
}

}  // namespace

Vec2 Position() {
    return position;
}
bool IsDown() {
    return down;
}
bool WasPressed() {
    return frame.pressed;
}
bool WasReleased() {
    return frame.released;
}
bool WasPressedOnScene() {
    return frame.pressedOnScene;
}
bool WasKeyPressed(Key key) {
    return std::ranges::count(frame.keys, key) > 0;
}

void Push(const Event& event) {
    queue.push_back(event);
}

void BeginFrame() {
    // Position and down live outside this struct because they must outlast a frame.
    frame = {};
    // A release ends the frame too: Down, Up, Down queued together take three frames.
    while (!queue.empty() && !frame.pressed && !frame.released) {
        const Event event = queue.front();
        queue.pop_front();
        Handle(event);
    }
}

}  // namespace Input
