/*
 * Poses a mesh by its bones and submits it with one world matrix for each bind pose. The bounds
 * come from a resting box that moves with the root bone, or with the object if there is none.
 */
#include "host/render/SkinnedMeshRenderer.h"

namespace host {
namespace {

// How far limbs may reach, as a multiple of the longest extent of the mesh at rest.
constexpr float kReach = 1.5f;

}  // namespace

void SkinnedMeshRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("mesh", mesh);
    field("rootBone", rootBone);
    field("bones", bones);
    field("localBounds", localBounds);
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    return localBounds.Transformed((rootBone ? *rootBone : GetTransform()).LocalToWorld());
}

Bounds SkinnedMeshRenderer::CullingBounds() const {
    const auto [center, extents] = GetBounds();
    // A cube, since limbs may swing any way: extents of 1, 2 and 0.5 become 3 on each axis.
    return {center, Vec3(std::max({extents.x, extents.y, extents.z}) * kReach)};
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    const Mat4& atRest = GetTransform().LocalToWorld();
    const std::vector<Mat4>& bindPoses = mesh->Data().bindPoses;
    _pose.resize(bindPoses.size());
    for (size_t i = 0; i < _pose.size(); ++i) {
        // The bind pose takes a vertex from the mesh's space to the bone's, and the bone then
        // takes it to the world.
        _pose[i] = i < bones.size() && bones[i] ? bones[i]->LocalToWorld() * bindPoses[i] : atRest;
    }
    // The list refers to _pose rather than copying it, so it must stay unchanged until the batches
    // are drawn.
    SubmitMesh(list, *mesh, _pose.empty() ? atRest : _pose.front(), kWhite, _pose);
}

}  // namespace host
