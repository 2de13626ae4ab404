#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// What a routine waits for.
struct Wait {
    enum class Kind { Scaled, Real, Frame, FrameEnd, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait WaitSeconds(double seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait WaitRealSeconds(double seconds) {
    return {Wait::Kind::Real, seconds};
}
inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::FrameEnd};
}
// Asks once a frame. Give it a lambda that captures by reference only: g++ 12 mishandles other temporaries in co_await.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

// Work that is spread over frames: a coroutine that can `co_await` any of the waits above, or another Routine.
// It does nothing until Behaviour::StartRoutine is given it. Take parameters by value, and make it a member function
// rather than a lambda, whose captures would be gone by the second frame.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    // Runs up to the next wait. False when the routine has ended.
    bool Resume();
    bool IsDue(bool atFrameEnd) const;

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(const Wait& next);
    std::suspend_always await_transform(Routine&& routine) {
        inner = std::exchange(routine.coroutine_, {});
        return {};
    }

    ~promise_type() {
        if (inner) inner.destroy();
    }

    Wait wait;
    double until = 0;
    long waitingSince = 0;
    std::coroutine_handle<promise_type> inner;
};
