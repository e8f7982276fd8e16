#pragma once

#include "host/render/DrawList.h"
#include "host/scene/Scene.h"

namespace host {

// A component that cameras draw while it is running. A kind of renderer gives its bounds and submits its meshes.
class Renderer : public Component {
public:
    // materials (or material, for all of them), properties, drawDistance, hideWithin, castsShadows, shadowRadius
    void Describe(Fields& field) override;

    // In world space.
    virtual Bounds GetBounds() const = 0;
    // A box that is sure to hold all that it draws.
    virtual Bounds CullingBounds() const { return GetBounds(); }
    // Runs for each camera that sees it, and never without a display, so it must not affect the game.
    virtual void Submit(DrawList& list) = 0;

    // The first, or null.
    std::shared_ptr<Material> GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(std::shared_ptr<Material> material);
    // Its materials, first replaced by copies that can be changed without affecting other renderers.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();

    // One for each submesh; the last also serves any further ones.
    std::vector<std::shared_ptr<Material>> materials;
    // Laid over the properties of every material.
    PropertyBlock properties;
    // It is not drawn when all of it is farther away than this. 0 sets no limit.
    float drawDistance = 0;
    // Nor when any of it is nearer than this, as suits a cheap stand-in for something far off.
    float hideWithin = 0;
    // A shadow is a soft disc of this radius, round the object's origin and across its up axis.
    bool castsShadows = true;
    float shadowRadius = 0;

protected:
    int ExecutionOrder() const override { return kHostOrder; }
    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

    // Adds every submesh, with this renderer's materials and properties.
    void SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix, Color tint = kWhite,
                    std::span<const Mat4> bones = {}) const;
    // For OnCreate: falls back on content/materials/<name>.yaml.
    void DefaultMaterialTo(std::string_view name);

private:
    std::vector<std::shared_ptr<Material>> _ownMaterials;
};

}  // namespace host
