#pragma once

#include <cstdint>
#include <random>

#include "assetgen/kit/Maths.h"

namespace assetgen {

// Seeded chance that gives the same numbers on every machine, so generated assets never change by themselves.
class Random {
public:
    explicit Random(std::uint32_t seed) : _engine(seed) {}

    // The same point and seed always give the same generator, which keeps shared corners together.
    static Random At(Vec3 point, std::uint32_t seed);

    float Range(float low, float high);
    int Below(int count);
    bool Chance(float probability);
    // A point no further from the origin than `reach` along each axis.
    Vec3 Offset(Vec3 reach);

private:
    std::uint32_t Next();

    std::minstd_rand _engine;
};

}  // namespace assetgen
