#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

// Late play reaches numbers that no integer holds. Everything here stops at the ends of the range instead of
// wrapping, and drops fractions towards zero.

// Any number as the integer type To. NaN gives 0.
template <std::signed_integral To, class From>
constexpr To SaturateTo(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
        return static_cast<To>(value);
    } else {
        static_assert(std::signed_integral<From>);
        return static_cast<To>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
    }
}

constexpr int ToInt(auto value) {
    return SaturateTo<int>(value);
}
constexpr int64_t ToInt64(auto value) {
    return SaturateTo<int64_t>(value);
}

constexpr int64_t SatAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? INT64_MIN : INT64_MAX;
}

constexpr int64_t SatSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? INT64_MIN : INT64_MAX;
}

constexpr int64_t SatMul(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

// value x percent / 100, divided in single precision: the percentage of the stat and damage formulas.
constexpr int64_t Percent(int64_t value, int64_t percent) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(value, percent, &product)) return ToInt64(static_cast<float>(product) / 100.0f);
    return ToInt64(static_cast<float>(value) * static_cast<float>(percent) / 100.0f);
}

// value x percent / 100 in integers, for the rules that are exact: prices, heals, barriers.
constexpr int64_t ExactPercent(int64_t value, int64_t percent) {
    return SatAdd(SatMul(value / 100, percent), SatMul(value % 100, percent) / 100);
}

// The value raised by its Percent; lowered, when that is negative.
constexpr int64_t AddPercent(int64_t value, int64_t percent) {
    return SatAdd(value, Percent(value, percent));
}

// value x factor, in the precision of the factor.
template <std::floating_point Real>
constexpr int64_t Scale(int64_t value, Real factor) {
    return ToInt64(static_cast<Real>(value) * factor);
}

// The value less its ExactPercent, of which no more than all can be taken off.
constexpr int64_t Discounted(int64_t value, int percent) {
    return value - ExactPercent(value, std::clamp(percent, 0, 100));
}
