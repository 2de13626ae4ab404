#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// Back from half to full volume in about a third of a second: slow enough not to bend the wave itself.
constexpr float kRecoveryPerFrame = 1.00005f;

}  // namespace

void Limiter::Process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
        gain_ = std::min(gain_ * kRecoveryPerFrame, kCeiling / peak);
        samples[i] *= gain_;
        samples[i + 1] *= gain_;
    }
}
