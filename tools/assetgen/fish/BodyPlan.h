#pragma once

#include <array>

#include "assetgen/kit/Shapes.h"

// Fish are drawn from the side, in body lengths: x runs from the nose at 0 to the root of the tail at 1, and y is up.
namespace assetgen {

// Where a body has its rings.
inline constexpr std::array kStations{0.0f, 0.05f, 0.15f, 0.3f, 0.48f, 0.66f, 0.84f, 1.0f};

// A fin that stands on a stretch of the back or hangs from the belly.
struct Fin {
    // Its free edge: x from 0 to 1 along the stretch, y from 0 to 1 of the height.
    Outline edge;
    float from = 0;
    float to = 0;
    float height = 0;
};

enum class Carriage {
    Upright,
    Lopsided,  // Both eyes look out of one flank.
    Level,     // Drawn from above, with its wings for fins.
    Fluked,    // Its tail lies level and beats up and down.
};

// The build that a family of fish shares.
struct BodyPlan {
    std::array<float, kStations.size()> profile;  // The share of the full girth at each station.
    Vec2 girth;                                   // Half the width and half the height.
    Outline tail;                                 // Its free edge, from the top down, measured from its root.
    std::vector<Fin> back;
    std::vector<Fin> belly;
    float flipper = 0.2f;
    Vec2 eye{0.17f, 0.25f};  // Along the body, and from -1 at the belly to 1 at the back.
    float eyeRadius = 0.07f;
    float smile = 0.14f;  // How far back the mouth reaches.
    float sway = 0.06f;
    float wriggle = 0;  // How far a long body winds up and down.
    Carriage carriage = Carriage::Upright;
};

extern const BodyPlan kPerch, kSprat, kTuna, kPike, kBullhead, kVeiltail, kDisc, kAngel, kFlatfish, kEel, kRibbon,
    kPuffer, kRay, kBillfish, kSailfish, kShark, kWhale, kDolphin, kCatfish, kAnglerfish, kSunfish;

}  // namespace assetgen
