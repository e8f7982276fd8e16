#pragma once

#include "host/physics/Collider.h"

namespace host {

// A collider in the shape of a box.
class BoxCollider : public Collider {
public:
    void Describe(Fields& field) override;  // center, size

private:
    Shape LocalShape(Vec3 scale) const override;

    Vec3 _center;
    Vec3 _size{1};
};

}  // namespace host
