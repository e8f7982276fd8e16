#pragma once

#include "host/core/Geometry.h"

// Exact distances from a capsule to the convex pieces that all colliders are made of. The sums are done in double
// precision, so a sea-sized triangle is as accurate as a plank.
namespace host {

using Point = glm::dvec3;

// Everything within `radius` of a segment. Spheres, bare segments and points are capsules too.
struct Capsule {
    Point a;
    Point b;
    double radius = 0;

    static Capsule Sphere(Point center, double radius) { return {center, center, radius}; }

    Capsule Moved(Point offset) const { return {a + offset, b + offset, radius}; }
    Bounds GetBounds(double margin = 0) const;
    Bounds SweptBounds(Vec3 travel) const;
};

struct Box {
    Point center;
    glm::dmat3 axes;
    Point extents;
};

// Solid from both sides.
struct Triangle {
    Point a;
    Point b;
    Point c;
};

// How a probe stands to a piece.
struct Gap {
    double distance = 0;  // Negative when they overlap.
    Point point;          // On the piece.
    Point normal;         // The way from the piece to the probe, or the shortest way out.
};

Gap Measure(const Capsule& probe, const Capsule& piece);
Gap Measure(const Capsule& probe, const Box& piece);
Gap Measure(const Capsule& probe, const Triangle& piece);

}  // namespace host
