#pragma once

#include "host/scene/Scene.h"

namespace host {
class SkinnedMeshRenderer;
}

namespace Game {

// Binds a skinned mesh to whichever rig it has been put under, by the names of the bones.
class BoneMapper : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void TryLoad();

    host::Ref<host::SkinnedMeshRenderer> skinnedMeshRenderer;

private:
    std::string _rootBone;
    std::vector<std::string> _bones;  // In the order of the mesh's bind poses.
    host::Bounds _saveBounds;
};

}  // namespace Game
