#pragma once

#include <span>

#include "assetgen/fish/BodyPlan.h"

namespace assetgen {

enum class Pattern {
    Plain,
    Bars,
    Bands,
    Tiger,
    Stripe,
    Stripes,
    Spots,
    Stars,
    Patches,
    EyeSpot,
    Chevrons,
    Gills,
    Rainbow
};

// What a species has beyond its body plan. They combine with `|`.
enum Feature {
    kNothing = 0,
    kTeeth = 1 << 0,
    kBill = 1 << 1,
    kTusk = 1 << 2,
    kWhiskers = 1 << 3,
    kLantern = 1 << 4,
    kPrickles = 1 << 5,
    kWings = 1 << 6,
    kQuills = 1 << 7,
    kHammer = 1 << 8,
    kHorns = 1 << 9,
    kCrown = 1 << 10,
    kSpout = 1 << 11,
    kGlowing = 1 << 12,  // Its pattern shines in the dark.
};

// How one species looks. Colours are 0xRRGGBB.
struct Look {
    const char* name;
    const BodyPlan& plan;
    float metres;
    float depth;  // Times the plan's height.
    std::uint32_t back, flank, belly, fins;
    Pattern pattern;
    std::uint32_t marks;
    int features = kNothing;

    bool Has(Feature feature) const { return (features & feature) != 0; }
    // Held overhead, not in front. It must agree with `size` in content/tables/fish.yaml.
    bool IsBig() const { return metres > 1.5f; }
};

std::span<const Look> Looks();

}  // namespace assetgen
