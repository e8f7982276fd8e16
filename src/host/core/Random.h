#pragma once

#include <cstdint>

#include "host/core/Math.h"

namespace host {

// A small seedable generator (SplitMix64) that gives the same numbers with every compiler and library.
class RandomGenerator {
public:
    explicit constexpr RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    // From 0 to 1, both included.
    float Value();
    // From `min` to `max`, both included.
    float Real(float min, float max);
    // From `min` up to but not including `limit`; `min` when that range is empty.
    int Integer(int min, int limit);
    Vec2 InsideCircle();
    Vec3 InsideSphere();

private:
    uint64_t _state;
};

// The one generator that the game's rules draw from. Pure decoration keeps a generator of its own, so that a seed gives
// the same game whether or not it is drawn.
RandomGenerator& Random();

}  // namespace host
