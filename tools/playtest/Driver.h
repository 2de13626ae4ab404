#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/device/Clock.h"

// Plays the game as a finger would, on a virtual clock and without a window, a sound or a web request.
// Points are window pixels from the top left.
class Driver {
public:
    struct Options {
        uint64_t seed = 1;
        glm::ivec2 size{540, 960};
        std::string locale = "en_US";
        Clock::Time now = Clock::FromCivil({2026, 1, 15, 12});
        int utcOffsetMinutes = 0;
        bool debug = false;
    };

    // Sets the stage; the game itself has not started.
    explicit Driver(const Options& options);
    // Starts the game on whatever the store holds, and runs its first frame.
    void Start();

    void Frame();
    void Wait(double realSeconds);
    void Tap(Vec2 point);
    void Hold(Vec2 point, double realSeconds);
    void Drag(Vec2 from, Vec2 to);
    void Wheel(Vec2 point, float notches);

    // Where a tap reaches the first control of that name.
    std::optional<Vec2> Find(std::string_view control) const;
    // False when no tap would reach it.
    bool Press(std::string_view control);

    // These return a line that says what went wrong.
    std::optional<std::string> Shot(const std::string& file);
    std::optional<std::string> DrawEveryFrame(bool draw);

private:
    std::optional<std::string> OpenDisplay();

    Options options_;
    bool drawsEveryFrame_ = false;
};
