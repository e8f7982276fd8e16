/*
 * Supplies a triangle mesh as a collision shape. OnCreate settles which mesh to use and turns the
 * collider off if that has no triangles; LocalShape fetches the triangles on first need, and
 * colliders with the same mesh share them.
 */
#include "host/physics/MeshCollider.h"

#include <map>

#include "host/core/Immortal.h"
#include "host/physics/TriangleMesh.h"
#include "host/render/Mesh.h"
#include "host/render/MeshRenderer.h"

namespace host {
namespace {

std::shared_ptr<const TriangleMesh> TrianglesOf(const std::shared_ptr<Mesh>& mesh) {
    // Both sides are weak, so the table keeps nothing alive. Ownership order stays valid for
    // expired keys, and a new mesh cannot be taken for an old one at the same address.
    static Immortal<std::map<std::weak_ptr<Mesh>, std::weak_ptr<const TriangleMesh>, std::owner_less<>>> built;
    if (auto shared = (*built)[mesh].lock()) return shared;
    std::erase_if(*built, [](const auto& entry) { return entry.second.expired(); });

    const MeshData& data = mesh->Data();
    std::vector<Vec3> positions(data.vertices.size());
    std::ranges::transform(data.vertices, positions.begin(), &Vertex::position);
    auto triangles = std::make_shared<TriangleMesh>(std::move(positions),
                                                    std::vector<int>(data.indices.begin(), data.indices.end()));
    (*built)[mesh] = triangles;
    return triangles;
}

bool HasTriangles(const std::shared_ptr<Mesh>& mesh) {
    return mesh && mesh->Data().indices.size() >= 3;
}

}  // namespace

void MeshCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("mesh", mesh);
}

void MeshCollider::OnCreate() {
    Collider::OnCreate();
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>(); renderer && !mesh) mesh = renderer->mesh;
    if (HasTriangles(mesh)) return;
    SetEnabled(false);
    throw Error("a mesh collider needs a mesh with triangles");
}

Shape MeshCollider::LocalShape(Vec3 scale) const {
    // Once _triangles is set, later changes to mesh have no effect.
    if (!_triangles && HasTriangles(mesh)) _triangles = TrianglesOf(mesh);
    if (!_triangles) return {};
    return {.kind = Shape::Kind::Mesh, .size = scale, .mesh = _triangles};
}

}  // namespace host
