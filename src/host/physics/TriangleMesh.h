#pragma once

#include <memory>
#include <vector>

#include "host/core/FunctionRef.h"
#include "host/physics/Convex.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace host {

// Triangles in a tree of bounds, shared by all the colliders of one mesh.
class TriangleMesh {
public:
    // There must be at least one triangle.
    TriangleMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    ~TriangleMesh();

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const Bounds& GetBounds() const { return _bounds; }
    void ForEachTriangle(const Bounds& region, FunctionRef<void(const Triangle&)> visit) const;

    btBvhTriangleMeshShape& Tree() const { return *_tree; }

private:
    std::vector<Vec3> _vertices;
    std::vector<int> _indices;
    Bounds _bounds;
    std::unique_ptr<btTriangleIndexVertexArray> _view;
    std::unique_ptr<btBvhTriangleMeshShape> _tree;
};

}  // namespace host
