#include "kivro/extensions/SpringMotion.h"

#include <algorithm>
#include <cmath>

namespace Kivro {

namespace {

constexpr float kEpsilon = 0.0001f;

// Whatever the damping, a spring that starts at its equilibrium with a velocity of 1 is at `sine` after the step, and
// `cosine` is the wave that goes with that one. Both include the decay.
struct Waves {
    float cosine;
    float sine;
};

Waves WavesAfter(float time, float frequency, float ratio) {
    const float decayRate = frequency * ratio;
    const float rate = frequency * std::sqrt(std::abs(1 - ratio * ratio));
    if (ratio > 1 + kEpsilon) {
        const float slow = std::exp((rate - decayRate) * time);
        const float fast = std::exp((-rate - decayRate) * time);
        return {(slow + fast) / 2, (slow - fast) / (2 * rate)};
    }
    const float decay = std::exp(-decayRate * time);
    if (ratio < 1 - kEpsilon) return {decay * std::cos(rate * time), decay * std::sin(rate * time) / rate};
    return {decay, decay * time};
}

}  // namespace

SpringMotion::DampedSpringMotionParams SpringMotion::CalcDampedSpringMotionParams(float deltaTime,
                                                                                  float angularFrequency,
                                                                                  float dampingRatio) {
    if (angularFrequency < kEpsilon) return {};
    dampingRatio = std::max(dampingRatio, 0.0f);
    const auto [cosine, sine] = WavesAfter(deltaTime, angularFrequency, dampingRatio);
    const float drag = angularFrequency * dampingRatio * sine;
    return {cosine + drag, sine, -angularFrequency * angularFrequency * sine, cosine - drag};
}

}  // namespace Kivro
