#pragma once

#include "host/physics/Collider.h"

namespace host {

// A collider in the shape of a rod with round ends. Its height includes the ends.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    void Describe(Fields& field) override;  // center, radius, height, axis

    void Resize(float radius, float height, Vec3 center);

private:
    Shape LocalShape(Vec3 scale) const override;

    Vec3 _center;
    float _radius = 0.5f;
    float _height = 2;
    Axis _axis = Axis::Y;
};

}  // namespace host
