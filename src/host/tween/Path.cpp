/*
 * Flattens lines and curves into straight pieces and records the running length at each corner. A
 * share of the whole length can then be looked up by distance, which keeps the speed even however
 * the corners are spaced.
 */
#include "host/tween/Path.h"

namespace host {

Path::Path(Vec3 start, std::span<const Vec3> points, PathType type, int resolution) : _corners{start}, _distances{0} {
    if (type == PathType::CubicBezier) {
        for (size_t i = 0; i + 2 < points.size(); i += 3)
            AddBezier(points[i + 1], points[i + 2], points[i], resolution);
        return;
    }
    // A repeated start would count as a knot of its own and bend the tangents of the first
    // segment.
    if (!points.empty() && points.front() == start) points = points.subspan(1);
    const auto knot = [&](ptrdiff_t i) { return i < 0 ? start : points[std::min(i, std::ssize(points) - 1)]; };
    for (ptrdiff_t i = 0; i < std::ssize(points); ++i) {
        if (type == PathType::Linear) {
            AddCorner(knot(i));
        } else {
            // A Catmull-Rom segment as a Bezier: knots 0, 6 and 12 on a line give the first
            // segment the controls 1 and 4.
            AddBezier(knot(i - 1) + (knot(i) - knot(i - 2)) / 6.0f, knot(i) - (knot(i + 1) - knot(i - 1)) / 6.0f,
                      knot(i), resolution);
        }
    }
}

Vec3 Path::PointAt(float share) const {
    const float distance = Clamp01(share) * _distances.back();
    // The first corner strictly beyond the distance, so pieces of no length are never divided by.
    // With distances 0, 3 and 7, a share of 0.5 is 3.5, an eighth into the second piece.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
    if (next == _corners.size()) return _corners.back();
    return Lerp(_corners[next - 1], _corners[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

void Path::AddBezier(Vec3 control1, Vec3 control2, Vec3 end, int resolution) {
    const Vec3 start = _corners.back();
    for (int step = 1; step < resolution; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(resolution);
        const float u = 1 - t;
        AddCorner(u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end);
    }
    AddCorner(end);
}

void Path::AddCorner(Vec3 corner) {
    _distances.push_back(_distances.back() + glm::distance(_corners.back(), corner));
    _corners.push_back(corner);
}

}  // namespace host
