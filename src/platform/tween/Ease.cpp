/*
 * Bends a linear progress into the curve that an Ease names. The Out curves for Quad, Cubic and
 * Back are their In curves turned round, one minus the curve of the remaining progress.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Below zero until t is about 0.63: at 0.5 it gives about -0.088, a step back before the move.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller hops, each a parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float peak) { return (x - middle) * (x - middle) + peak; };
    // Neighbouring parabolas meet at 1, where x is 1, 2 and 2.5. For t = 0.5, x is 1.375 and the
    // result 0.765625.
    if (x < 1) return hop(0, 0);
    if (x < 2) return hop(1.5f, 0.75f);
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // OutElastic would end at about 1.0005 without this.
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    }
    return t;
}
