/*
 * Maps a share of time to a share of change, with one formula for each curve and the ends fixed
 * beforehand, so that rounding cannot shift them.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/types/describe.h"

namespace Engine {
namespace {

/// A ball dropped at 0 that rebounds to a quarter of its height each time and rests at 1.
float Bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    // A parabola with its lowest point at `peak`, `height` below 1. Neighbouring arcs meet at 1,
    // as at x = 2.
    const auto arc = [x](float peak, float height) { return (x - peak) * (x - peak) + 1 - height; };
    return x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

}  // namespace

void Describe(TypeOf<Ease>& type) {
    type.Value("Linear", Ease::Linear)
        .Value("InQuad", Ease::InQuad)
        .Value("OutQuad", Ease::OutQuad)
        .Value("InOutSine", Ease::InOutSine)
        .Value("OutBack", Ease::OutBack)
        .Value("InOutBounce", Ease::InOutBounce);
}

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(Pi * t);
        // Overshoots by about a tenth near t = 0.58 before it settles at 1.
        case Ease::OutBack: return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
        // The first half is the bounce run backwards at half size; both halves meet at 0.5.
        case Ease::InOutBounce: return t < 0.5f ? 0.5f - 0.5f * Bounce(1 - 2 * t) : 0.5f + 0.5f * Bounce(2 * t - 1);
    }
    return t;
}

}  // namespace Engine
