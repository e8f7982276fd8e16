#pragma once

#include <array>

#include "host/core/Geometry.h"

namespace host {

// Where a camera stands and what it sees.
class Viewpoint {
public:
    Viewpoint() = default;
    Viewpoint(Vec3 eye, Quat turn, const Mat4& projection, Vec2i pixels);

    // False only if none of the box is in view.
    bool Sees(const Bounds& bounds) const;
    // Pixels from the bottom left, and the distance in front of the camera: negative for a point behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    // How many metres one pixel covers at a point.
    float PixelSizeAt(Vec3 point) const;
    // False for an orthographic camera, on which nothing grows as it comes nearer.
    bool IsPerspective() const;

    Vec3 position;
    Quat rotation;
    Mat4 worldToClip;
    Vec2i size;

private:
    std::array<Vec4, 6> _planes;
    float _pixelSize = 0;  // Where clip space has a w of 1.
};

}  // namespace host
