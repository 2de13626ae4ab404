/*
 * Drives nested coroutines as one routine. Each promise holds the routine it awaits as inner, so
 * both resuming and the test for being due go to the deepest one, whose wait is the current one.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Time.h"

namespace {

using Coroutine = std::coroutine_handle<Routine::promise_type>;

// Returns true while suspended at a wait. When an inner routine ends, its awaiter goes on in the
// same call, and a newly awaited routine starts at once.
bool Step(Coroutine coroutine) {
    Coroutine& inner = coroutine.promise().inner;
    do {
        if (inner) {
            if (Step(inner)) return true;
            std::exchange(inner, {}).destroy();
        }
        coroutine.resume();
    } while (inner);
    return !coroutine.done();
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    until = next.seconds + (next.kind == Wait::Kind::Real ? Time::RealNow() : Time::Now());
    waitingSince = Time::Frame();
    return {};
}

bool Routine::Resume() {
    return Step(coroutine_);
}

bool Routine::IsDue(bool atFrameEnd) const {
    const promise_type* promise = &coroutine_.promise();
    while (promise->inner) promise = &promise->inner.promise();

    // Tested before the frame check, so a wait for the frame's end can finish in the frame it
    // began.
    if (atFrameEnd) return promise->wait.kind == Wait::Kind::FrameEnd;
    if (promise->waitingSince == Time::Frame()) return false;
    switch (promise->wait.kind) {
        case Wait::Kind::Scaled: return Time::Scale() > 0 && Time::Now() >= promise->until;
        case Wait::Kind::Real: return Time::RealNow() >= promise->until;
        case Wait::Kind::Frame: return true;
        case Wait::Kind::FrameEnd: return false;
        case Wait::Kind::Condition: return promise->wait.condition();
    }
    return false;
}
