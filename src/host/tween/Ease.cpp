#include "host/tween/Ease.h"

#include "host/core/Math.h"

namespace host {
namespace {

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Dips by a tenth of the way.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Arcs of one parabola, each twice as long and four times as high as the one before; the last is cut at its top.
float Bounce(float t) {
    constexpr float kUnit = 1 / 11.0f;
    float start = 0;
    float halfLength = kUnit / 2;
    while (t > start + 2 * halfLength) {
        start += 2 * halfLength;
        halfLength *= 2;
    }
    const float offset = t - start - halfLength;
    return (halfLength * halfLength - offset * offset) / (16 * kUnit * kUnit);
}

// The "In" form of each family, in the order of the enumeration.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    Back,
    Elastic,
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace host
