#pragma once

#include <optional>
#include <span>

#include "platform/ui/Area.h"

// The path of one damage number: it pops in larger than it rests, then rises and fades. Canvas pixels, y up.
struct PopupFlight {
    static constexpr float kLifetime = 0.9f;
    static constexpr float kPop = 1.6f;
    static constexpr float kPopSeconds = 0.16f;
    static constexpr float kFadeFrom = kLifetime * 0.55f;
    // Past this age less than half of it shows, and a new number may start over it.
    static constexpr float kMostlyFaded = kLifetime * 0.87f;

    Vec2 from{0};
    float climb = 0;
    Vec2 size{0};  // at rest
    double startedAt = 0;

    // Where the number lies that many seconds after it started.
    ui::Area At(float age) const;
    // All that it crosses.
    ui::Area Whole() const;
};

// How far a number must start lower to rise beneath `area` all the way; 0 when it already does, or passes beside it.
float DropBeneath(const PopupFlight& flight, const ui::Area& area);

// Moves a new number's start off the numbers still in flight, so that each stays readable, and keeps its flight off
// `keepOut`. It stays near where it was asked and within `screen`; in a crowd it takes the least crowded place.
Vec2 ClearStart(PopupFlight flight, std::span<const PopupFlight> inFlight, std::optional<ui::Area> keepOut,
                const ui::Area& screen);
