#pragma once

#include "host/render/Renderer.h"

namespace host {

// Draws a mesh that follows bones. A bone that is missing leaves its vertices at rest around the renderer's object.
class SkinnedMeshRenderer : public Renderer {
public:
    void Describe(Fields& field) override;  // mesh, rootBone, bones, localBounds

    Bounds GetBounds() const override;
    Bounds CullingBounds() const override;
    void Submit(DrawList& list) override;

    std::shared_ptr<Mesh> mesh;
    Ref<Transform> rootBone;
    // In the order of the mesh's bind poses.
    std::vector<Ref<Transform>> bones;
    // Around the mesh at rest, in the space of the root bone.
    Bounds localBounds;

protected:
    void OnCreate() override { DefaultMaterialTo("lit"); }

private:
    std::vector<Mat4> _pose;
};

}  // namespace host
