#pragma once

#include "host/physics/Collider.h"

namespace host {

// A collider in the shape of a ball. It grows with the largest of the object's scales.
class SphereCollider : public Collider {
public:
    void Describe(Fields& field) override;  // center, radius

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shape LocalShape(Vec3 scale) const override;

    Vec3 _center;
    float _radius = 0.5f;
};

}  // namespace host
