#pragma once

#include <span>
#include <vector>

#include "host/core/Math.h"

namespace host {

enum class PathType {
    Linear,
    // A smooth curve through the points.
    CatmullRom,
    // The points come in threes: where a segment ends, then its two control points.
    CubicBezier,
};

// A curve that is followed at an even speed.
class Path {
public:
    // Each curved segment is made of `resolution` straight ones.
    Path(Vec3 start, std::span<const Vec3> points, PathType type, int resolution);

    // The point at this share of the length.
    Vec3 PointAt(float share) const;

private:
    void AddBezier(Vec3 control1, Vec3 control2, Vec3 end, int resolution);
    void AddCorner(Vec3 corner);

    std::vector<Vec3> _corners;
    std::vector<float> _distances;  // From the start to each corner.
};

}  // namespace host
