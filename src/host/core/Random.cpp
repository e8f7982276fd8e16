#include "host/core/Random.h"

namespace host {

uint64_t RandomGenerator::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    constexpr int kBits = 24;  // All that a float holds.
    return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

float RandomGenerator::Real(float min, float max) {
    return std::lerp(min, max, Value());
}

int RandomGenerator::Integer(int min, int limit) {
    if (limit <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{limit} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

Vec2 RandomGenerator::InsideCircle() {
    for (;;) {
        const Vec2 point{Real(-1, 1), Real(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomGenerator::InsideSphere() {
    for (;;) {
        const Vec3 point{Real(-1, 1), Real(-1, 1), Real(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomGenerator& Random() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace host
