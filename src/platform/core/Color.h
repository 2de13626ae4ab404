/*
 * Holds a colour as four floats with constexpr arithmetic that returns new colours and does not
 * clamp the results.
 */
#pragma once

#include <cstdint>

// A colour with straight alpha, each channel 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads 0xRRGGBB: 0xff8000 gives r 1, g 128 / 255 (about 0.5) and b 0. Bits above the lowest
    // 24 are ignored.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color to, float share) const {
        return {r + (to.r - r) * share, g + (to.g - g) * share, b + (to.b - b) * share, a + (to.a - a) * share};
    }
    // The target carries this colour's own alpha, so only r, g and b move.
    constexpr Color Lighter(float share) const { return Mixed({1, 1, 1, a}, share); }
    constexpr Color Darker(float share) const { return Mixed({0, 0, 0, a}, share); }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
