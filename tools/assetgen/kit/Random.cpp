#include "assetgen/kit/Random.h"

namespace assetgen {
namespace {

// Spreads every bit of the input over the output, so that neighbouring seeds give unrelated numbers.
std::uint32_t Scramble(std::uint32_t bits) {
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 15)) * 0x9E3779B1u;
    return bits ^ (bits >> 15);
}

}  // namespace

Random Random::At(Vec3 point, std::uint32_t seed) {
    constexpr float kCellsPerMetre = 509;  // Round coordinates must not fall on the border of two cells.
    for (int axis = 0; axis < 3; ++axis) {
        seed = Scramble(seed + 1 + static_cast<std::uint32_t>(std::floor(point[axis] * kCellsPerMetre + 0.437f)));
    }
    return Random(seed);
}

float Random::Range(float low, float high) {
    constexpr float kSteps = 1 << 24;
    return low + (high - low) * static_cast<float>(Next() >> 8) / kSteps;
}

int Random::Below(int count) {
    return static_cast<int>(Next() % static_cast<std::uint32_t>(count));
}

bool Random::Chance(float probability) {
    return Range(0, 1) < probability;
}

Vec3 Random::Offset(Vec3 reach) {
    return Vec3{Range(-1, 1), Range(-1, 1), Range(-1, 1)} * reach;
}

std::uint32_t Random::Next() {
    return Scramble(static_cast<std::uint32_t>(_engine()));
}

}  // namespace assetgen
