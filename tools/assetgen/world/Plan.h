#pragma once

#include <array>
#include <functional>

#include "assetgen/kit/Kit.h"

// Geometry as it is seen from above: a Vec2 is (x, z).
namespace assetgen {

inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 Raised(Vec2 point, float height) {
    return {point.x, height, point.y};
}

// A yaw in degrees as a direction, and back.
Vec2 Heading(float yaw);
float YawOf(Vec2 direction);

// A smooth line through the given points; repeat the first at the end to close it.
Outline Smoothed(const Outline& through);
float DistanceToLine(Vec2 point, const Outline& line);
// Positive inside the closed line and negative outside.
float DistanceInside(Vec2 point, const Outline& loop);

// How much each corner counts at a point; none is negative inside the triangle.
Vec3 Weights(Vec2 point, const Triangle& face);
inline bool IsInside(Vec3 weights) {
    return glm::all(glm::greaterThanEqual(weights, Vec3(-1e-4f)));
}

// Joins points into well-shaped triangles that face up (Delaunay).
Mesh Triangulate(const Points& points);

// Smooth hills and hollows about one unit wide, from -1 to 1.
float Noise(Vec2 point);

}  // namespace assetgen
