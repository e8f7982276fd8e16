/*
 * Makes meshes out of outlines and rings of points. Walls joins neighbouring rings with quads, and
 * Loft, Lathe and Extrude add what it lacks: caps, closed ends and faces that look outwards. Most
 * round solids are a list of rings handed to Loft or Lathe, while the icosphere is put together
 * from triangles and refined. Rings that are joined must have equally many points in matching
 * order, and points that coincide collapse quads into triangles or nothing, which several shapes
 * rely on.
 */
#include "assetgen/kit/Shapes.h"

#include "assetgen/kit/Curve.h"

namespace assetgen {
namespace {

// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    // Adds up doubled signed areas of a fan from the first point; for a concave outline the
    // surplus cancels out. The square (0,0), (0,1), (1,1), (1,0) gives -1 - 1 = -2 and is
    // reversed.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
    // An ear is a corner that does not bend inwards and has no other point in or on its triangle.
    // Points are compared by value, so a repeat of a corner does not block it. Straight corners
    // pass too, and their triangle without area is dropped by the mesh.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

Mesh Walls(const std::vector<Points>& rings, const Bands& colours) {
    Mesh mesh;
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const Points& from = rings[band];
        const Points& to = rings[band + 1];
        for (std::size_t i = 0; i < from.size(); ++i) {
            // Wraps round, so the last point joins the first and the ring closes.
            const std::size_t next = (i + 1) % from.size();
            // `at` throws if the upper ring has fewer points than the lower one.
            mesh.AddQuad(from[i], from[next], to.at(next), to.at(i), colours[band]);
        }
    }
    return mesh;
}

Mesh Fan(const Points& ring, Colour colour) {
    Mesh mesh;
    // Fits convex rings; in a concave one the triangles from the first point could reach outside.
    for (std::size_t i = 2; i < ring.size(); ++i) mesh.AddTriangle(ring[0], ring[i - 1], ring[i], colour);
    return mesh;
}

// Negative for a solid that is inside out.
float Volume(const Mesh& mesh, Vec3 origin) {
    float volume = 0;
    for (const Triangle& triangle : mesh.triangles) {
        const auto& [a, b, c] = triangle.corners;
        // Each face forms a tetrahedron with the origin, counted as positive or negative by the
        // side it shows. In a closed mesh the parts outside the solid cancel out.
        volume += glm::dot(a.position - origin, glm::cross(b.position - origin, c.position - origin)) / 6;
    }
    return volume;
}

Outline Rectangle(Vec2 half, float bevel) {
    // With a bevel of 0 the points coincide in pairs, but there are still eight, so the ring can
    // be joined to a bevelled one.
    const Vec2 in = half - bevel;
    return {{half.x, -in.y}, {half.x, in.y},   {in.x, half.y},   {-in.x, half.y},
            {-half.x, in.y}, {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}};
}

Mesh Subdivide(const Mesh& mesh, Colour colour) {
    Mesh finer;
    for (const Triangle& triangle : mesh.triangles) {
        const Vec3 a = triangle.corners[0].position;
        const Vec3 b = triangle.corners[1].position;
        const Vec3 c = triangle.corners[2].position;
        // Midpoints are pushed out to length 1, so this suits a mesh on the unit sphere. Each
        // triangle becomes four with the same winding.
        const Vec3 ab = glm::normalize(a + b);
        const Vec3 bc = glm::normalize(b + c);
        const Vec3 ca = glm::normalize(c + a);
        finer.AddTriangle(a, ab, ca, colour).AddTriangle(b, bc, ab, colour);
        finer.AddTriangle(c, ca, bc, colour).AddTriangle(ab, bc, ca, colour);
    }
    return finer;
}

}  // namespace

Mesh Box(Vec3 size, Colour colour) {
    const Vec3 half = size / 2.0f;
    return Extrude({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z, colour);
}

Mesh ChamferedBox(Vec3 size, float bevel, Colour colour) {
    const Vec3 half = size / 2.0f;
    // The end faces are smaller by the bevel and have sharp corners. Their doubled points turn
    // four of the eight quads next to the waist into the triangles that cut off the box's corners.
    const Outline face = Rectangle(Vec2(half) - bevel, 0);
    const Outline waist = Rectangle(Vec2(half), bevel);
    return Loft({RingAroundZ(face, {0, 0, -half.z}), RingAroundZ(waist, {0, 0, bevel - half.z}),
                 RingAroundZ(waist, {0, 0, half.z - bevel}), RingAroundZ(face, {0, 0, half.z})},
                colour);
}

Mesh Icosphere(float radius, int subdivisions, Colour colour) {
    const float height = 1 / std::sqrt(5.0f);
    // Rings at height 1/√5 with radius 2/√5 put the corners at distance 1 from the origin, as 0.2
    // + 0.8 = 1.
    const Outline pentagon = Ellipse(Vec2(2 * height), 5);
    // A negative radius turns the pentagon by half a turn, so its corners fall midway between the
    // upper ones.
    const Outline turned = Ellipse(Vec2(-2 * height), 5);
    const Points upper = RingAroundY(pentagon, kUp * height);
    const Points lower = RingAroundY(turned, kUp * -height);

    Mesh mesh;
    for (int i = 0; i < 5; ++i) {
        const Vec3 a = upper[i];
        const Vec3 b = upper[(i + 1) % 5];
        // Upper corners 0 and 1 stand at 36 and 108 degrees, and lower corner 3 at 252 + 180 =
        // 432, which is 72, right between them.
        const Vec3 c = lower[(i + 3) % 5];
        const Vec3 d = lower[(i + 4) % 5];
        mesh.AddTriangle(kUp, b, a, colour).AddTriangle(a, b, c, colour);
        mesh.AddTriangle(b, d, c, colour).AddTriangle(-kUp, c, d, colour);
    }
    for (int level = 0; level < subdivisions; ++level) mesh = Subdivide(mesh, colour);
    // Comes last because Subdivide needs the unit sphere.
    return mesh.Scale(radius);
}

Mesh Ellipsoid(Vec3 radii, int sides, int stacks, Bands colours) {
    // The poles are written out rather than computed, since a rounded sine would leave a tiny hole
    // at the top. The profile climbs, as Lathe needs for faces that look outwards.
    Outline profile{{0, -1}};
    for (int stack = 1; stack < stacks; ++stack) {
        const float angle = kTau / 2 * stack / stacks;
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    return Lathe(profile, sides, colours).Scale(radii);
}

Mesh Cylinder(float radius, float height, int sides, Colour colour) {
    const Outline circle = Ellipse(Vec2(radius), sides);
    return Loft({RingAroundY(circle, Vec3(0)), RingAroundY(circle, kUp * height)}, colour);
}

Mesh Cone(float radius, float height, int sides, Colour colour) {
    // The tip is a ring of identical points: its quads shrink to triangles, and its cap has no
    // area and is dropped.
    return Loft({RingAroundY(Ellipse(Vec2(radius), sides), Vec3(0)), Points(sides, kUp * height)}, colour);
}

Mesh Lathe(const Outline& profile, int sides, Bands colours) {
    std::vector<Points> rings;
    for (Vec2 point : profile) rings.push_back(RingAroundY(Ellipse(Vec2(point.x), sides), kUp * point.y));
    // Walls between rings that climb the y axis look inwards, hence the turn. Unlike Loft, this
    // does not measure which way the faces look, so the profile's direction counts.
    return Walls(rings, colours).TurnInsideOut();
}

Mesh Loft(const std::vector<Points>& rings, Bands colours, Ends ends) {
    Mesh mesh = Walls(rings, colours);
    // The two fans must look opposite ways, so the first is turned before the second is added.
    const Mesh caps = Fan(rings.front(), colours[0]).TurnInsideOut().Add(Fan(rings.back(), colours[rings.size() - 2]));
    // The caps count even when the ends stay open, because walls alone do not enclose a volume.
    // They are added before the turn below so that they turn along with the walls.
    const bool insideOut = Volume(mesh, rings[0][0]) + Volume(caps, rings[0][0]) < 0;
    if (ends == Ends::Capped) mesh.Add(caps);
    return insideOut ? mesh.TurnInsideOut() : mesh;
}

Mesh Tube(const Points& path, const std::vector<float>& radii, int sides, Bands colours, Ends ends) {
    std::vector<Points> rings;
    Quat frame{1, 0, 0, 0};  // Carried along the path, so that the tube does not twist.
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The way from the previous point to the next, so a ring at a bend leans between both
        // stretches. At either end the path's own point stands in for the missing neighbour.
        const Vec3 heading = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        frame = RotationBetween(frame * kForward, heading) * frame;
        Points ring = RingAroundZ(Ellipse(Vec2(radii[std::min(i, radii.size() - 1)]), sides), Vec3(0));
        for (Vec3& point : ring) point = path[i] + frame * point;
        rings.push_back(std::move(ring));
    }
    return Loft(rings, colours, ends);
}

Mesh Torus(float radius, float thickness, int segments, int sides, Bands colours) {
    std::vector<Points> rings;
    // One ring more than there are segments. The remainder makes the last one an exact copy of the
    // first, so the seam closes without a rounding gap and needs no caps.
    for (int segment = 0; segment <= segments; ++segment) {
        Points ring = RingAroundZ(Ellipse(Vec2(thickness), sides), kRight * radius);
        for (Vec3& point : ring) point = Euler({0, 360.0f * (segment % segments) / segments, 0}) * point;
        rings.push_back(std::move(ring));
    }
    return Loft(rings, colours, Ends::Open);
}

Mesh Polygon(const Outline& outline, Colour colour) {
    Mesh mesh;
    Outline left = Anticlockwise(outline);
    // Clips off one ear after another. An outline that crosses itself runs out of ears and ends the search.
    for (std::size_t tip = 0; left.size() >= 3 && tip < left.size();) {
        const Vec2 a = left[(tip + left.size() - 1) % left.size()];
        const Vec2 b = left[tip];
        const Vec2 c = left[(tip + 1) % left.size()];
        if (IsEar(left, a, b, c)) {
            mesh.AddTriangle({a, 0}, {b, 0}, {c, 0}, colour);
            left.erase(left.begin() + tip);
            // Clipping changes the neighbours, so a corner that was passed over may now be an ear.
            // The search still ends, as the outline gets shorter with each restart.
            tip = 0;
        } else {
            ++tip;
        }
    }
    return mesh;
}

Mesh Extrude(const Outline& outline, float depth, Colour colour) {
    const Vec3 front = kForward * depth / 2.0f;
    // Walls along z look outwards for an anticlockwise outline, and nothing later corrects them.
    const Outline edge = Anticlockwise(outline);
    return Walls({RingAroundZ(edge, -front), RingAroundZ(edge, front)}, colour)
        .Add(Polygon(edge, colour).Move(front))
        .Add(Polygon(edge, colour).TurnInsideOut().Move(-front));
}

Outline Ellipse(Vec2 radii, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        // The half step puts corners on both sides of the bottom: four sides start at 45 degrees
        // and give an upright square. Points run anticlockwise, and edges lie inside the given
        // radii.
        const float angle = kTau * (side + 0.5f) / sides;
        outline.push_back(radii * Vec2(std::sin(angle), -std::cos(angle)));
    }
    return outline;
}

Points RingAroundY(const Outline& outline, Vec3 centre) {
    Points ring;
    for (Vec2 point : outline) ring.push_back(centre + Vec3(point.x, 0, point.y));
    return ring;
}

Points RingAroundZ(const Outline& outline, Vec3 centre) {
    Points ring;
    for (Vec2 point : outline) ring.push_back(centre + Vec3(point, 0));
    return ring;
}

Points Spline(const Points& through, int count) {
    // A made-up key beyond each end keeps the curve from slowing down there.
    const float last = through.size() - 1;
    // The given points get the times 0, 1, 2 and so on, and the extra keys at -1 and `last + 1`
    // continue the end stretches in a straight line. At least two points are needed.
    std::vector<Curve<Vec3>::Key> keys{{-1, 2.0f * through[0] - through[1]}};
    for (Vec3 point : through) keys.push_back({keys.back().time + 1, point});
    keys.push_back({last + 1, 2.0f * through.back() - through[through.size() - 2]});

    const Curve<Vec3> curve(keys);
    Points points;
    // Spaced so that both ends are included: three points and a count of 5 give the times 0, 0.5,
    // 1, 1.5 and 2. The count must be at least 2.
    for (int i = 0; i < count; ++i) points.push_back(curve(last * i / (count - 1)));
    return points;
}

}  // namespace assetgen
