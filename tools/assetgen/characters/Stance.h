#pragma once

#include <array>
#include <optional>

#include "assetgen/kit/Maths.h"

namespace assetgen {

enum Side { kLeftSide, kRightSide };

inline constexpr Side kSides[] = {kLeftSide, kRightSide};

// A place on the right half of the body, or its mirror image on the left.
constexpr Vec3 On(Side side, Vec3 right) {
    return {side == kLeftSide ? -right.x : right.x, right.y, right.z};
}

struct Face {
    float eyes = 1;   // How far they are open.
    float mouth = 1;  // The same; below 0 it turns down.
    float scowl = 0;  // Degrees that the brows dip towards the nose; below 0 they plead.
};

struct Hand {
    // Carried: the place moves with the chest. Steady: it is in the model's space. OnCrank: it is in the rod's.
    enum class Space { Carried, Steady, OnCrank };

    Vec3 place;
    Space space = Space::Carried;
};

struct Foot {
    Vec3 ankle;
    float pitch = 0;  // Degrees that the toes point down.
};

// A whole body at one moment, as an animator thinks of it. Angles are Euler degrees within the part below.
struct Stance {
    Vec3 shift{0};  // Of the hips.
    Vec3 hips{0};
    Vec3 chest{0};
    Vec3 head{0};
    float hatLift = 0;
    Face face;
    std::array<Hand, 2> hands{Hand{{-0.39f, 0.59f, 0.06f}}, Hand{{0.39f, 0.59f, 0.06f}}};
    std::array<Foot, 2> feet{Foot{{-0.15f, 0.12f, 0}}, Foot{{0.15f, 0.12f, 0}}};
    // Arms this short only get over a head this big by growing.
    float armGrowth = 0;
    // How far the left shoulder rolls forwards, to reach across the chest.
    float leftShoulderRoll = 0;
    // The angles of the rod in the model's space, when the right hand holds one.
    std::optional<Vec3> rod;
};

}  // namespace assetgen
