/*
 * Folds a camera's pose and projection into one world-to-clip matrix, and takes the six culling
 * planes from it once, at construction.
 */
#include "host/render/Viewpoint.h"

namespace host {

Viewpoint::Viewpoint(Vec3 eye, Quat turn, const Mat4& projection, Vec2i pixels)
    : position(eye),
      rotation(turn),
      worldToClip(projection * glm::inverse(Compose(eye, turn, Vec3(1)))),
      size(pixels),
      _pixelSize(2 / (projection[1][1] * static_cast<float>(pixels.y))) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, and likewise for y and z. Each half of that is a
        // plane whose dot product with the point is not negative.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // This is the highest value that any corner reaches, so a box fails only when it lies
        // wholly behind one plane.
        return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extents) >= 0;
    });
}

Vec3 Viewpoint::WorldToScreen(Vec3 point) const {
    const Vec4 clip = worldToClip * Vec4(point, 1);
    const float w = std::abs(clip.w) > kTinyLength ? clip.w : kTinyLength;
    return {(Vec2(clip) / w * 0.5f + 0.5f) * Vec2(size), glm::dot(point - position, rotation * kForward)};
}

float Viewpoint::PixelSizeAt(Vec3 point) const {
    return std::abs((worldToClip * Vec4(point, 1)).w) * _pixelSize;
}

bool Viewpoint::IsPerspective() const {
    // Moving forward changes w only under perspective.
    return std::abs((worldToClip * Vec4(rotation * kForward, 0)).w) > kTinyLength;
}

}  // namespace host
