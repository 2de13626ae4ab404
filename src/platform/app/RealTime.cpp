/*
 * Runs the frame loop against the steady clock: it sleeps until the next frame is due, measures
 * the time that really passed, handles window events, then steps, draws and presents.
 */
#include "platform/app/RealTime.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app/App.h"
#include "platform/app/Display.h"
#include "platform/app/FrameLoop.h"
#include "platform/scene/Time.h"

void RunInRealTime() {
    using Seconds = std::chrono::duration<double>;
    // After a hitch the game goes on from where it was instead of racing to catch up.
    constexpr double kLongestFrame = 0.1;

    auto lastFrame = std::chrono::steady_clock::now();
    while (!App::IsQuitting()) {
        std::this_thread::sleep_until(lastFrame + Seconds(1.0 / Time::FrameRate()));
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = Seconds(now - lastFrame).count();
        lastFrame = now;

        if (Display::PumpEvents()) FrameLoop::Suspend();
        // lastFrame has already moved on, so time spent hidden is dropped and not added to the
        // first visible frame.
        if (!Display::IsVisible()) continue;
        FrameLoop::Step(static_cast<float>(std::min(elapsed, kLongestFrame)));
        FrameLoop::Draw();
        Display::Present();
    }
}
