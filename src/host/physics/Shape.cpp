/*
 * Measures gaps, overlaps and sweeps against a collider's geometry. ForEachPiece splits a shape
 * into convex pieces, one for a capsule or a box and one per nearby triangle for a mesh, and GapTo
 * and Sweep keep the best answer among them. ClosestPoint and IsWithin build on GapTo, the latter
 * by probing with a capsule or with the edges of ForEachTriangle's surface. Nothing is cached, so
 * each call works from the fields as they stand.
 */
#include "host/physics/Shape.h"

#include "host/physics/TriangleMesh.h"

namespace host {
namespace {

constexpr double kTouching = 1e-6;
// A probe that closes in more slowly than this, for each metre that it moves, is sliding past.
constexpr double kLeastApproach = 1e-4;
// A sweep that has not touched by then counts as a miss.
constexpr int kMostAdvances = 32;

Box AsBox(const Shape& shape) {
    return {shape.center, glm::mat3_cast(glm::normalize(glm::dquat(shape.rotation))), shape.size};
}

template <class Visit>
void ForEachPiece(const Shape& shape, const Bounds& region, Visit visit) {
    switch (shape.kind) {
        case Shape::Kind::Capsule: return visit(shape.InnerCapsule());
        case Shape::Kind::Box: return visit(AsBox(shape));
        case Shape::Kind::Mesh: return shape.ForEachTriangle(region, visit);
    }
}

// The gap between convex things shrinks ever more slowly, so advancing by its present rate never goes too far.
template <class Piece>
std::optional<Hit> SweepPiece(const Capsule& probe, Point direction, double maxDistance, const Piece& piece) {
    double travelled = 0;
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        // A gap of 1 closing at 0.5 per metre allows an advance of 2; head on, the rate is 1 and
        // one advance reaches a flat face.
        const Gap gap = Measure(probe.Moved(direction * travelled), piece);
        const double approach = -glm::dot(gap.normal, direction);
        if (gap.distance <= kTouching) {
            if (advance == 0 && (probe.radius == 0 || approach < kLeastApproach)) break;
            // An advance can end slightly inside, where the normal may point along the motion;
            // flipping it keeps it facing the probe's path.
            return Hit{nullptr, gap.point, approach < 0 ? -gap.normal : gap.normal, static_cast<float>(travelled)};
        }
        // This also keeps the division below from meeting zero or a negative rate.
        if (approach < kLeastApproach) break;
        travelled += gap.distance / approach;
        if (travelled > maxDistance) break;
    }
    return std::nullopt;
}

// Two flat-sided shapes that meet always do so along an edge of one of them.
bool HasEdgeWithin(double reach, const Shape& shape, const Shape& other) {
    Bounds region = other.GetBounds();
    region.extents += static_cast<float>(reach);
    bool found = false;
    shape.ForEachTriangle(region, [&](const Triangle& face) {
        // The visit cannot be stopped early, so `found` comes first to skip the remaining
        // measurements.
        found = found || other.GapTo({face.a, face.b}, reach) || other.GapTo({face.b, face.c}, reach) ||
                other.GapTo({face.c, face.a}, reach);
    });
    return found;
}

// Covers a solid of revolution about the y axis, given as (radius, height) from bottom to top.
void Revolve(std::initializer_list<glm::dvec2> outline, int sides, const Box& frame,
             FunctionRef<void(const Triangle&)> visit) {
    const auto corner = [&](glm::dvec2 ring, int side) {
        // Corners sit half a side off the axis: with 4 sides the first is at 45 degrees, and side
        // 4 wraps round to it.
        const double angle = (2 * side + 1) * std::numbers::pi / sides;
        const Point local(ring.x * std::sin(angle), ring.y, ring.x * std::cos(angle));
        return frame.center + frame.axes * (local * frame.extents);
    };
    for (auto ring = outline.begin(); ring + 1 != outline.end(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            // A ring of radius 0 is a single point, so the triangle with two corners on it would
            // have no area.
            if (ring[0].x > 0) visit({corner(ring[0], side), corner(ring[0], side + 1), corner(ring[1], side)});
            if (ring[1].x > 0) visit({corner(ring[1], side), corner(ring[0], side + 1), corner(ring[1], side + 1)});
        }
    }
}

}  // namespace

Bounds Shape::GetBounds() const {
    if (kind == Kind::Capsule) return InnerCapsule().GetBounds();
    // A box is bounded as a cube of half size 1, scaled by its size like a mesh.
    return (mesh ? mesh->GetBounds() : Bounds{{}, Vec3(1)}).Transformed(Compose(center, rotation, size));
}

Capsule Shape::InnerCapsule() const {
    if (kind == Kind::Capsule) {
        const Point half = rotation * Vec3(0, size.y, 0);
        return {Point(center) - half, Point(center) + half, size.x};
    }
    const Vec3 extents = mesh ? mesh->GetBounds().extents * glm::abs(size) : size;
    // The bounds' centre is used because a mesh may lie to one side of its own origin. Half sizes
    // of 1, 2 and 3 give a radius of 1.
    return Capsule::Sphere(GetBounds().center, std::min({extents.x, extents.y, extents.z}));
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    const Bounds bounds = GetBounds();
    // No point of the surface is farther than this: 5 to the middle plus a half diagonal of 2
    // gives 7.
    const float reach = glm::distance(point, bounds.center) + glm::length(bounds.extents);
    const std::optional<Gap> gap = GapTo(Capsule::Sphere(point, 0), reach);
    return gap && gap->distance > 0 ? Vec3(gap->point) : point;
}

std::optional<Gap> Shape::GapTo(const Capsule& probe, double reach) const {
    std::optional<Gap> smallest;
    ForEachPiece(*this, probe.GetBounds(reach), [&](const auto& piece) {
        const Gap gap = Measure(probe, piece);
        if (gap.distance <= (smallest ? smallest->distance : reach)) smallest = gap;
    });
    return smallest;
}

bool Shape::IsWithin(double reach, const Shape& other) const {
    if (kind == Kind::Capsule) return other.GapTo(InnerCapsule(), reach).has_value();
    // The swap ends after one call, since the capsule is then `this`.
    if (other.kind == Kind::Capsule) return other.IsWithin(reach, *this);
    return HasEdgeWithin(reach, *this, other) || HasEdgeWithin(reach, other, *this);
}

std::optional<Hit> Shape::Sweep(const Capsule& probe, Vec3 direction, float maxDistance) const {
    std::optional<Hit> first;
    ForEachPiece(*this, probe.SweptBounds(direction * maxDistance), [&](const auto& piece) {
        // Each hit shortens the search for later pieces, so whatever replaces it is no farther
        // away.
        if (const auto hit = SweepPiece(probe, direction, first ? first->distance : maxDistance, piece)) first = hit;
    });
    return first;
}

void Shape::ForEachTriangle(const Bounds& region, FunctionRef<void(const Triangle&)> visit) const {
    constexpr double kRoot2 = std::numbers::sqrt2;
    constexpr int kRoundSides = 8;
    const Box frame = AsBox(*this);

    if (kind == Kind::Box) {
        // At 45 degrees a radius of root 2 puts the corners at 1 on both axes, which the frame
        // scales to the half size.
        Revolve({{0, -1}, {kRoot2, -1}, {kRoot2, 1}, {0, 1}}, 4, frame, visit);
    } else if (kind == Kind::Capsule) {
        // Heights are in radii: a radius of 0.5 and half length of 1 give a waist of 2 and a top
        // at 3, or 1.5 metres.
        const double waist = size.y / size.x;
        const double slant = 1 / kRoot2;
        Revolve(
            {{0, -waist - 1}, {slant, -waist - slant}, {1, -waist}, {1, waist}, {slant, waist + slant}, {0, waist + 1}},
            kRoundSides, {frame.center, frame.axes, Point(size.x)}, visit);
    } else {
        // The region is carried into the mesh's space by undoing the centre, rotation and scale in
        // that order. Extents divide by the absolute scale, as a mirrored axis would turn them
        // negative.
        Bounds local =
            Bounds{region.center - center, region.extents}.Transformed(glm::mat4_cast(glm::conjugate(rotation)));
        local = {local.center / size, local.extents / glm::abs(size)};
        const auto place = [&](Point corner) { return frame.center + frame.axes * (corner * frame.extents); };
        mesh->ForEachTriangle(local, [&](const Triangle& face) {
            visit({place(face.a), place(face.b), place(face.c)});
        });
    }
}

}  // namespace host
