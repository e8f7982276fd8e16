#pragma once

#include <span>
#include <string_view>

#include "assetgen/sound/Signal.h"

namespace assetgen {

class Foley;

// A synthesized sound effect.
struct Effect {
    std::string_view name;
    void (*build)(Foley&);
    float loudness = 0;      // Decibels below full scale.
    double loopSeconds = 0;  // 0 for a sound that plays once.
};

std::span<const Effect> Effects();

// Overlapping gusts of wind, the last of which blow on past `seconds`. Each `side` (0 or 1) gets its own.
Signal Gusts(double seconds, int side);

}  // namespace assetgen
