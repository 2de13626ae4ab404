/*
 * Runs the game frame by frame on a virtual clock and feeds it pointer events. Waiting and all
 * gestures come down to Frame, which moves the clock and steps the game by the same amount, so
 * game time does not depend on the machine's speed. The display is opened off screen when a
 * picture is first needed; until then nothing is drawn.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>

#include "platform/app/App.h"
#include "platform/app/Display.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Inspection.h"
#include "platform/web/Web.h"
#include "scenes/Game.h"

namespace {

using Kind = Input::Event::Kind;

constexpr double kDragSeconds = 0.3;

}  // namespace

// These settings belong to the whole process, so a second Driver would overwrite those of the
// first.
Driver::Driver(const Options& options) : options_(options) {
    Device::SetHeadless(true);
    Device::SetLocale(options.locale);
    Web::SetOffline(true);
    Clock::SetVirtual(options.now, options.utcOffsetMinutes);
    Random::Seed(options.seed);
    Screen::Resize(options.size.x, options.size.y);
    App::SetDebug(options.debug);
}

void Driver::Start() {
    Game::Start();
    Frame();
}

void Driver::Frame() {
    const double seconds = 1.0 / Time::FrameRate();
    Clock::Advance(seconds);
    FrameLoop::Step(static_cast<float>(seconds));
    // OpenDisplay returns a problem or nothing, so the negation means that the display is open. If
    // it cannot be opened, the frame still counts but goes undrawn.
    if ((drawsEveryFrame_ || !Screen::PendingCaptures().empty()) && !OpenDisplay()) {
        FrameLoop::Draw();
        Display::Present();
    }
}

void Driver::Wait(double realSeconds) {
    // The loop stops a hundredth of a frame early, so that rounding in the summed time cannot add
    // a frame. A wait of zero runs none.
    const double end = Time::RealNow() + realSeconds;
    while (Time::RealNow() < end - 0.01 / Time::FrameRate()) Frame();
}

void Driver::Tap(Vec2 point) {
    Hold(point, 0);
}

// Press and release each get a frame of their own, so even a tap lasts two.
void Driver::Hold(Vec2 point, double realSeconds) {
    Input::Push({Kind::Down, point});
    Frame();
    Wait(realSeconds);
    Input::Push({Kind::Up, point});
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Input::Push({Kind::Down, from});
    Frame();
    // At 60 frames a second this gives 18 moves, the last exactly on the target. At least one is
    // made at any rate.
    const long frames = std::max(std::lround(kDragSeconds * Time::FrameRate()), 1l);
    for (long i = 1; i <= frames; ++i) {
        Input::Push({Kind::Move, glm::mix(from, to, static_cast<float>(i) / frames)});
        Frame();
    }
    Input::Push({Kind::Up, to});
    Frame();
}

void Driver::Wheel(Vec2 point, float notches) {
    Input::Push({Kind::Wheel, point, notches});
    Frame();
}

std::optional<Vec2> Driver::Find(std::string_view control) const {
    const auto controls = ui::ReachableControls();
    const auto found = std::ranges::find(controls, control, &ui::ReachableControl::name);
    return found == controls.end() ? std::nullopt : std::optional(found->windowPixel);
}

bool Driver::Press(std::string_view control) {
    const auto point = Find(control);
    if (point) Tap(*point);
    return point.has_value();
}

std::optional<std::string> Driver::OpenDisplay() {
    return Display::IsOpen() ? std::nullopt : Display::Open({.size = options_.size, .offscreen = true});
}

std::optional<std::string> Driver::Shot(const std::string& file) {
    if (const auto problem = OpenDisplay()) return problem;
    Screen::Capture(file);
    // Draws without stepping, so a picture does not move the game on.
    return FrameLoop::Draw() ? std::nullopt : std::optional("cannot write " + file);
}

std::optional<std::string> Driver::DrawEveryFrame(bool draw) {
    drawsEveryFrame_ = draw;
    return draw ? OpenDisplay() : std::nullopt;
}
