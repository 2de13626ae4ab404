#pragma once

#include <span>

// The last stage of the mix. When many sounds pile up it turns the whole mix down for a moment, in place of letting
// the peaks be cut off; quieter passages go through untouched.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    // Takes interleaved left and right samples.
    void Process(std::span<float> samples);

private:
    float gain_ = 1;
};
