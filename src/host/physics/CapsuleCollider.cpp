/*
 * Describes a capsule by radius, full height and axis, and converts it to a scaled shape built
 * along Y and then turned.
 */
#include "host/physics/CapsuleCollider.h"

namespace host {

void CapsuleCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("center", _center);
    field("radius", _radius);
    field.Check(_radius > 0, "radius", "must be above 0");
    field("height", _height);
    field("axis", _axis);
}

void CapsuleCollider::Resize(float radius, float height, Vec3 center) {
    _radius = radius;
    _height = height;
    _center = center;
    Invalidate();
}

Shape CapsuleCollider::LocalShape(Vec3 scale) const {
    const auto axis = static_cast<int>(_axis);
    const Vec3 stretch = glm::abs(scale);
    // The larger of the two scales across the axis wins, so the ends stay round.
    const float radius = _radius * std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]);
    // Half the straight part: radius 0.5 and height 2 give 0.5. Doubling the width alone makes the
    // radius 1 and leaves 0, a sphere.
    const float halfLength = std::max(_height * stretch[axis] / 2 - radius, 0.0f);
    return {.kind = Shape::Kind::Capsule,
            .center = _center * scale,
            .rotation = _axis == Axis::Y ? Quat() : FromToRotation(kUp, _axis == Axis::X ? kRight : kForward),
            .size = {radius, halfLength, radius}};
}

}  // namespace host
