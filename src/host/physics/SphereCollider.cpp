/*
 * Describes a ball as a capsule whose straight part has no length, so it needs no shape kind of
 * its own.
 */
#include "host/physics/SphereCollider.h"

namespace host {

void SphereCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("center", _center);
    field("radius", _radius);
    field.Check(_radius > 0, "radius", "must be above 0");
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Invalidate();
}

Shape SphereCollider::LocalShape(Vec3 scale) const {
    // A radius of 0.5 under scales 1, -3 and 2 becomes 1.5.
    const float radius = _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return {.kind = Shape::Kind::Capsule, .center = _center * scale, .size = {radius, 0, radius}};
}

}  // namespace host
