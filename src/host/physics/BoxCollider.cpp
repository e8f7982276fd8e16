/*
 * Describes a box by its full size and yields its shape in half extents.
 */
#include "host/physics/BoxCollider.h"

namespace host {

void BoxCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("center", _center);
    field("size", _size);
}

Shape BoxCollider::LocalShape(Vec3 scale) const {
    // A mirroring scale still gives positive extents: size 2 at scale -3 becomes 3.
    return {.kind = Shape::Kind::Box, .center = _center * scale, .size = glm::abs(_size * scale) * 0.5f};
}

}  // namespace host
