/*
 * Draws numbers from two streams, one for the game and one for cosmetic use. Range takes a
 * scripted value first and turns to the game stream once the script is empty; a scripted answer
 * does not advance that stream. Seed sets both streams and drops the script.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <optional>

namespace Random {
namespace {

// SplitMix64: the same numbers on every platform, which the standard distributions do not promise.
struct Stream {
    uint64_t state = 0;

    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    float Between(float low, float high) {
        constexpr int kBits = 24;
        // The top 24 bits over 2^24 - 1 give a share from 0 to 1 with both ends reachable.
        const double share = static_cast<double>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
        return static_cast<float>(low + (static_cast<double>(high) - low) * share);
    }
};

Stream game;
Stream cosmetic;
std::vector<double> script;  // The next value is the last.

std::optional<double> TakeScripted(double low, double high) {
    if (script.empty()) return std::nullopt;
    const double value = script.back();
    script.pop_back();
    // clamp needs ordered bounds, and the float Range may be asked with low above high.
    return std::clamp(value, std::min(low, high), std::max(low, high));
}

}  // namespace

void Seed(uint64_t seed) {
    game.state = seed;
    cosmetic.state = ~seed;
    script.clear();
}

int Range(int low, int high) {
    // An empty range uses up neither a scripted value nor a draw.
    if (high <= low) return low;
    if (const auto value = TakeScripted(low, high - 1)) return static_cast<int>(*value);
    // Widened first, since from -2000000000 to 2000000000 the span is 4000000000, too much for an
    // int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    return static_cast<int>(low + static_cast<int64_t>(game.Next() % span));
}

float Range(float low, float high) {
    if (const auto value = TakeScripted(low, high)) return static_cast<float>(*value);
    return game.Between(low, high);
}

float Cosmetic(float low, float high) {
    return cosmetic.Between(low, high);
}

void Script(std::vector<double> values) {
    script.assign(values.rbegin(), values.rend());
}

}  // namespace Random
