#pragma once

#include <vector>

#include "assetgen/kit/Mesh.h"

// The shapes that models are put together from. Solids are centred on the origin unless their comment says otherwise.
namespace assetgen {

using Points = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

// One colour, or one for each stretch along a shape; the last serves for any that remain.
class Bands {
public:
    Bands(Colour colour) : _colours{colour} {}
    Bands(std::initializer_list<Colour> colours) : _colours(colours) {}
    Bands(std::vector<Colour> colours) : _colours(std::move(colours)) {}

    Colour operator[](std::size_t band) const { return _colours[std::min(band, _colours.size() - 1)]; }

private:
    std::vector<Colour> _colours;
};

enum class Ends { Capped, Open };

Mesh Box(Vec3 size, Colour colour);                                // 12 triangles.
Mesh ChamferedBox(Vec3 size, float bevel, Colour colour);          // 44 triangles.
Mesh Icosphere(float radius, int subdivisions, Colour colour);     // 20, 80, 320... triangles.
Mesh Ellipsoid(Vec3 radii, int sides, int stacks, Bands colours);  // Stacks count from the bottom.

// These two stand on y = 0.
Mesh Cylinder(float radius, float height, int sides, Colour colour);
Mesh Cone(float radius, float height, int sides, Colour colour);

// Spins a profile of (radius, y) points round the y axis. The faces look outwards where the profile climbs; a radius
// of 0 closes an end.
Mesh Lathe(const Outline& profile, int sides, Bands colours);

// Stretches a skin over rings that have the same number of points. It looks outwards whichever way the rings run.
Mesh Loft(const std::vector<Points>& rings, Bands colours, Ends ends = Ends::Capped);

// A round tube along a path, with a radius for each point; the last serves for any that remain.
Mesh Tube(const Points& path, const std::vector<float>& radii, int sides, Bands colours, Ends ends = Ends::Capped);

// A ring lying flat, round the y axis.
Mesh Torus(float radius, float thickness, int segments, int sides, Bands colours);

// A flat polygon at z = 0 that faces +z. The outline may be concave and may run either way.
Mesh Polygon(const Outline& outline, Colour colour);

// The same, given a depth along z.
Mesh Extrude(const Outline& outline, float depth, Colour colour);

// An ellipse with a level edge, not a corner, at the bottom.
Outline Ellipse(Vec2 radii, int sides);

// Rings for Loft: the outline laid flat, as (x, z), or stood upright, as (x, y).
Points RingAroundY(const Outline& outline, Vec3 centre);
Points RingAroundZ(const Outline& outline, Vec3 centre);

// `count` points on a smooth curve through the given ones.
Points Spline(const Points& through, int count);

}  // namespace assetgen
