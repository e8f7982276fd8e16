#pragma once

#include <span>

#include "assetgen/kit/Shapes.h"

namespace assetgen {

// The part of a rod that bends, from the front of the handle to the tip. Places on it are shares from 0 to 1.
struct Shaft {
    static constexpr float kStart = 0.26f;
    static constexpr int kSegments = 8;

    Vec3 At(float share) const { return kForward * (kStart + length * share); }
    static float Radius(float share) { return glm::mix(0.034f, 0.014f, share); }

    float length = 0;
};

// What sets one rod apart from the others.
struct RodDesign {
    const char* name;
    Bands shaft;  // By segment, from the handle on.
    Colour handle;
    Colour trim;
    Colour reel;
    Mesh (*ornaments)(const Shaft&);
    float crookedness = 0;  // Metres that the shaft strays from straight.
};

std::span<const RodDesign> RodDesigns();

}  // namespace assetgen
