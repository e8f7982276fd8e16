#pragma once

#include "host/core/Math.h"

namespace host {

// An axis-aligned rectangle, given by its bottom left corner and its size.
struct Rect {
    Vec2 min;
    Vec2 size;

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    Rect Grown(float margin) const { return {min - margin, size + 2 * margin}; }
    bool Contains(Vec2 point) const;
    // Empty if the two do not overlap.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box, given by its centre and half its size.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    void Enclose(const Bounds& other);
    // The smallest box around this one after it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

// A half line. The direction is of unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace host
