/*
 * Wraps a triangle list in a Bullet bounding tree and hands the triangles near a region to a
 * visitor. The constructor builds the tree over its own copies of the arrays, and ForEachTriangle
 * passes Bullet's callbacks on through TriangleRelay.
 */
#include "host/physics/TriangleMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "host/physics/BulletMath.h"

namespace host {
namespace {

struct TriangleRelay : btTriangleCallback {
    explicit TriangleRelay(FunctionRef<void(const Triangle&)> visitor) : visit(visitor) {}

    void processTriangle(btVector3* corners, int, int) override {
        visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

    FunctionRef<void(const Triangle&)> visit;
};

}  // namespace

TriangleMesh::TriangleMesh(std::vector<Vec3> vertices, std::vector<int> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    // The view keeps pointers into both vectors, so neither may be resized afterwards. It is
    // declared after them and before the tree, so destruction runs tree, view, arrays.
    _view = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(_indices.size() / 3), _indices.data(),
                                                         3 * sizeof(int), static_cast<int>(_vertices.size()),
                                                         &_vertices.front().x, sizeof(Vec3));
    _tree = std::make_unique<btBvhTriangleMeshShape>(_view.get(), /*useQuantizedAabbCompression=*/true);
    _bounds = Bounds::Between(FromBullet(_tree->getLocalAabbMin()), FromBullet(_tree->getLocalAabbMax()));
}

// Defined here because the Bullet types are only declared in the header.
TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::ForEachTriangle(const Bounds& region, FunctionRef<void(const Triangle&)> visit) const {
    TriangleRelay relay(visit);
    _tree->processAllTriangles(&relay, ToBullet(region.Min()), ToBullet(region.Max()));
}

}  // namespace host
