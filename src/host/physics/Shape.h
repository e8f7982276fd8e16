#pragma once

#include <memory>
#include <optional>

#include "host/core/FunctionRef.h"
#include "host/physics/Convex.h"

namespace host {

class Collider;
class TriangleMesh;

// Where a ray or a moving shape first meets a collider.
struct Hit {
    Collider* collider = nullptr;  // Good until the end of the frame.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// The geometry of a collider as it stands in the world.
struct Shape {
    enum class Kind { Capsule, Box, Mesh };

    Bounds GetBounds() const;
    // For a box or a mesh, a sphere about the middle that is no wider than the shape.
    Capsule InnerCapsule() const;
    // The point itself if it is inside. A mesh has no inside.
    Vec3 ClosestPoint(Vec3 point) const;

    // The smallest gap to the probe, if that is at most `reach`.
    std::optional<Gap> GapTo(const Capsule& probe, double reach) const;
    bool IsWithin(double reach, const Shape& other) const;
    // A probe that touches the shape from the start hits it only by moving further in; a bare point never does.
    std::optional<Hit> Sweep(const Capsule& probe, Vec3 direction, float maxDistance) const;

    // The surface in and around the region. Round shapes are approximated.
    void ForEachTriangle(const Bounds& region, FunctionRef<void(const Triangle&)> visit) const;

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    // A box's half size; a mesh's scale; a capsule's radius in x and z, and half its straight part in y.
    Vec3 size;
    std::shared_ptr<const TriangleMesh> mesh;
};

}  // namespace host
