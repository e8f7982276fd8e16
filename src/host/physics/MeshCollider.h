#pragma once

#include "host/physics/Collider.h"

namespace host {

class Mesh;

// A collider made of triangles, solid from both sides. Unless it is given a mesh it takes that of the object's
// MeshRenderer. On a simulated body its convex hull is what collides.
class MeshCollider : public Collider {
public:
    void Describe(Fields& field) override;  // mesh

    // Read once, when the collider is first used.
    std::shared_ptr<Mesh> mesh;

private:
    void OnCreate() override;
    Shape LocalShape(Vec3 scale) const override;

    mutable std::shared_ptr<const TriangleMesh> _triangles;
};

}  // namespace host
