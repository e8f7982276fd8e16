#pragma once

#include <string>
#include <vector>

#include "assetgen/kit/Kit.h"

namespace assetgen {

// Glass that is dull by day and lit at night.
inline constexpr char kWindow[] = "world/window";

// Decking, which lamplight falls on as far as its opacity is below 1.
inline constexpr char kPlanks[] = "world/planks";

inline constexpr Colour kWood = Hex(0xD29A5B);
inline constexpr Colour kDarkWood = Hex(0x94602F);
inline constexpr Colour kStone = Hex(0xB9B4AC);
inline constexpr Colour kStraw = Hex(0xE9BC5C);
inline constexpr Colour kPink = Hex(0xFF8FB8);
inline constexpr Colour kViolet = Hex(0xA57BE8);
inline constexpr Colour kLava = Hex(0xFF6A1F);

// A box that stops the player, in its prop's space.
struct Solid {
    Vec3 centre{0};
    Vec3 size{1};
    float pitch = 0;
};

// A piece of scenery that is modelled once and placed many times. It stands on the origin and faces +z; whatever meets
// the ground reaches a little below it, so that slopes show no gap.
struct Prop {
    std::string name;
    Mesh mesh;
    Mesh standIn;  // A few triangles that take its place from afar; most props have none.
    std::vector<Solid> solids;
    // What stops a boat but nobody else: the room beneath a deck that stands over the water, where a hull that reaches
    // above the deck's underside would otherwise slip in and stick.
    std::vector<Solid> fenders;
    float radius = 1;     // The ground that it keeps to itself.
    bool floats = false;  // Its origin is on the waterline.
    // A thin thing that the camera may pass close by is left out within this many metres of it, lest it fill the
    // view. Such a prop stands apart from its district's joined mesh. 0 for most.
    float hideNear = 0;
};

// A box that stands on `base`, without the underside that nobody sees.
Mesh Block(Vec3 size, Vec3 base, Colour colour);
// The solid that fills such a box.
Solid SolidBlock(Vec3 size, Vec3 base = Vec3(0));
// An upright rectangle that faces +z.
Mesh Panel(Vec2 size, Vec3 centre, Colour colour);
// A square timber with open ends.
Mesh Beam(Vec3 from, Vec3 to, float thickness, Colour colour);

}  // namespace assetgen
