/*
 * Finds the gap between a capsule and a capsule, box or triangle by measuring from the capsule's
 * core segment and taking the radius off at the end. The Measure overloads look for the nearest
 * pair of points, one on the core and one on the piece, and GapBetween turns such a pair into a
 * distance, a point and a normal. A core that touches the piece gives no direction, so each shape
 * has its own fallback for the normal.
 */
#include "host/physics/Convex.h"

#include <algorithm>
#include <limits>

namespace host {
namespace {

// Two points closer than this give no usable direction.
constexpr double kCoincident = 1e-5;
constexpr double kDegenerate = 1e-18;
// Covers the rounding of bounds to single precision.
constexpr double kBoundsSlack = 1e-3;

struct PointPair {
    Point onProbe;
    Point onPiece;

    double DistanceSquared() const { return glm::dot(onProbe - onPiece, onProbe - onPiece); }
};

// A segment without length, such as the core of a sphere, yields 0 instead of a division by zero.
double ShareAlong(Point offset, Point segment) {
    const double lengthSquared = glm::dot(segment, segment);
    return lengthSquared > kDegenerate ? std::clamp(glm::dot(offset, segment) / lengthSquared, 0.0, 1.0) : 0;
}

PointPair NearestToSegment(const Capsule& probe, Point from, Point to) {
    const Point core = probe.b - probe.a;
    const Point edge = to - from;
    const Point across = glm::cross(core, edge);
    const double skew = glm::dot(across, across);
    // Where the two endless lines come closest, as a share of the core; parallel lines use the
    // core's start. The clamped point is then projected onto the edge, and that result back onto
    // the core, so both ends stay inside their segments.
    const double onLine = skew > kDegenerate ? glm::dot(glm::cross(from - probe.a, edge), across) / skew : 0;
    const Point onPiece = from + edge * ShareAlong(probe.a + core * std::clamp(onLine, 0.0, 1.0) - from, edge);
    return {probe.a + core * ShareAlong(onPiece - probe.a, core), onPiece};
}

Gap GapBetween(const PointPair& pair, double radius, Point fallbackNormal) {
    const double distance = std::sqrt(pair.DistanceSquared());
    return {distance - radius, pair.onPiece,
            distance > kCoincident ? (pair.onProbe - pair.onPiece) / distance : fallbackNormal};
}

// The point of a segment that is nearest to a box around the origin. Along the segment the slope of the squared
// distance rises, and is linear between the planes of the faces.
Point NearestToBox(Point from, Point along, Point extents) {
    const auto slopeAt = [&](double share) {
        const Point point = from + along * share;
        return glm::dot(point - glm::clamp(point, -extents, extents), along);
    };
    double low = 0;
    double high = 1;
    if (slopeAt(low) >= 0) return from;
    if (slopeAt(high) <= 0) return from + along;
    // From here on the slope is below zero at low and not below it at high. Each face plane
    // between them replaces one of the two, so in the end the slope is linear there and its zero
    // can be read off: slopes of -2 and 6 put it a quarter of the way along.
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const double face : {-extents[axis], extents[axis]}) {
            const double share = (face - from[axis]) / along[axis];
            if (share > low && share < high) (slopeAt(share) < 0 ? low : high) = share;
        }
    }
    return from + along * glm::mix(low, high, slopeAt(low) / (slopeAt(low) - slopeAt(high)));
}

bool LiesOver(Point point, const Triangle& triangle, Point normal) {
    const auto isInside = [&](Point from, Point to) {
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    return isInside(triangle.a, triangle.b) && isInside(triangle.b, triangle.c) && isInside(triangle.c, triangle.a);
}

PointPair NearestToOutline(const Capsule& probe, const Triangle& triangle) {
    const auto isNearer = [](const PointPair& one, const PointPair& other) {
        return one.DistanceSquared() < other.DistanceSquared();
    };
    return std::min({NearestToSegment(probe, triangle.a, triangle.b), NearestToSegment(probe, triangle.b, triangle.c),
                     NearestToSegment(probe, triangle.c, triangle.a)},
                    isNearer);
}

}  // namespace

Bounds Capsule::GetBounds(double margin) const {
    return {(a + b) * 0.5, glm::abs(b - a) * 0.5 + (radius + margin + kBoundsSlack)};
}

Bounds Capsule::SweptBounds(Vec3 travel) const {
    const Bounds start = GetBounds();
    return {start.center + travel * 0.5f, start.extents + glm::abs(travel) * 0.5f};
}

Gap Measure(const Capsule& probe, const Capsule& piece) {
    Gap gap = GapBetween(NearestToSegment(probe, piece.a, piece.b), probe.radius + piece.radius, kRight);
    gap.point += gap.normal * piece.radius;
    return gap;
}

Gap Measure(const Capsule& probe, const Box& piece) {
    // With the vector on the left, the product turns it into the box's own axes, provided these
    // are orthonormal. The return statement turns the results back.
    const Point a = (probe.a - piece.center) * piece.axes;
    const Point b = (probe.b - piece.center) * piece.axes;
    const Point nearest = NearestToBox(a, b - a, piece.extents);
    Gap gap = GapBetween({nearest, glm::clamp(nearest, -piece.extents, piece.extents)}, probe.radius, {});

    if (gap.normal == Point()) {
        // The core itself touches the box: leave by the nearest face.
        double least = std::numeric_limits<double>::max();
        for (int axis = 0; axis < 3; ++axis) {
            const double side = a[axis] + b[axis] < 0 ? -1 : 1;
            // How far the whole core must go to clear this face: with an extent of 1 and ends at
            // 0.2 and 0.6 it is 0.8.
            const double depth = piece.extents[axis] - std::min(a[axis] * side, b[axis] * side);
            if (depth >= least) continue;
            least = depth;
            gap.normal = {};
            gap.normal[axis] = side;
        }
        gap.distance = -least - probe.radius;
    }
    return {gap.distance, piece.center + piece.axes * gap.point, piece.axes * gap.normal};
}

Gap Measure(const Capsule& probe, const Triangle& piece) {
    const Point area = glm::cross(piece.b - piece.a, piece.c - piece.a);
    if (glm::dot(area, area) < kDegenerate) return GapBetween(NearestToOutline(probe, piece), probe.radius, kUp);

    // Heights are taken on the side where the probe's middle is.
    Point normal = glm::normalize(area);
    if (glm::dot((probe.a + probe.b) * 0.5 - piece.a, normal) < 0) normal = -normal;
    const auto heightOf = [&](Point point) { return glm::dot(point - piece.a, normal); };
    const auto [low, high] =
        heightOf(probe.a) <= heightOf(probe.b) ? std::pair(probe.a, probe.b) : std::pair(probe.b, probe.a);

    const double lowest = heightOf(low);
    // If the core passes through the plane, the foot is the crossing: heights of -1 and 3 put it a
    // quarter of the way from low to high. The middle is never below the plane, so high is above
    // it and the divisor is not zero.
    const Point foot = lowest >= 0 ? low - normal * lowest : glm::mix(low, high, lowest / (lowest - heightOf(high)));
    // Needs the unflipped cross product, which agrees with the order of the corners.
    if (LiesOver(foot, piece, area)) return {lowest - probe.radius, foot, normal};

    // Beside the face the nearest place is often on an edge, but an end of a slanting core can
    // still hang over the face and be closer.
    PointPair nearest = NearestToOutline(probe, piece);
    for (const Point& end : {low, high}) {
        const PointPair overFace{end, end - normal * heightOf(end)};
        if (overFace.DistanceSquared() < nearest.DistanceSquared() && LiesOver(end, piece, area)) nearest = overFace;
    }
    return GapBetween(nearest, probe.radius, normal);
}

}  // namespace host
