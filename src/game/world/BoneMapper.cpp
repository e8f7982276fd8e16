/*
 * Rebinds a skinned mesh to the rig around it by walking the whole hierarchy for each wanted bone
 * name. The matches are gathered first and handed over only once the root bone is found, so a
 * failed search leaves the renderer as it was.
 */
#include "game/world/BoneMapper.h"

#include "game/world/TransformExtensions.h"
#include "host/render/SkinnedMeshRenderer.h"

namespace Game {

using namespace host;

void BoneMapper::Describe(Fields& field) {
    field.Required("skinnedMeshRenderer", skinnedMeshRenderer);
    field("rootBone", _rootBone);
    field("bones", _bones);
    field("saveBounds", _saveBounds);
    field.Action("TryLoad", this, &BoneMapper::TryLoad);
}

void BoneMapper::TryLoad() {
    Ref<Transform> rootBone;
    std::vector<Ref<Transform>> bones;
    // The names make the outer loop, so the bones come out in the order of the list and not of the
    // hierarchy.
    for (const std::string& name : _bones) {
        TransformExtensions::RecursiveAction(GetTransform().Root(), [&](Transform& candidate) {
            if (candidate.Name() == _rootBone) rootBone = candidate;
            if (candidate.Name() == name) bones.emplace_back(candidate);
        });
    }
    if (!rootBone) return Log::Warning("Root bone not found. Check bone names and hierarchy.");

    skinnedMeshRenderer->rootBone = rootBone;
    skinnedMeshRenderer->bones = std::move(bones);
    skinnedMeshRenderer->localBounds = _saveBounds;

    Transform& mesh = skinnedMeshRenderer->GetTransform();
    mesh.SetLocalPosition({});
    mesh.SetLocalRotation({});
    mesh.SetLocalScale(Vec3(1));
}

}  // namespace Game
