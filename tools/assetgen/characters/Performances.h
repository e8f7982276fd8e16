#pragma once

#include <span>

#include "assetgen/characters/Stance.h"

namespace assetgen {

// Where a held fish sits. The hands stay put under it, whatever the rest of the body does.
inline constexpr Vec3 kSmallFish{0, 2.22f, 0.22f};
inline constexpr Vec3 kBigFish{0, 2.25f, 0.12f};

// One clip of the angler.
struct Performance {
    const char* name;
    float seconds;
    // The stance as `phase` goes from 0 to 1.
    Stance (*stanceAt)(float phase);
};

std::span<const Performance> Performances();

}  // namespace assetgen
