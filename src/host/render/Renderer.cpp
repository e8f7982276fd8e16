/*
 * Keeps the materials and settings that the kinds of renderer share, and turns a mesh into draw
 * items. While enabled, a renderer stands in the running list that ScenePass::Collect walks; its
 * Submit then reaches SubmitMesh, which adds to the camera's DrawList.
 */
#include "host/render/Renderer.h"

#include "host/scene/RunningList.h"

namespace host {

void Renderer::Describe(Fields& field) {
    field("materials", materials);
    std::shared_ptr<Material> only;
    field("material", only);
    // A single `material` replaces the whole list, and SubmitMesh then uses it for every submesh.
    if (only) materials = {only};
    field("properties", properties);
    field("drawDistance", drawDistance);
    field("hideWithin", hideWithin);
    field("castsShadows", castsShadows);
    field("shadowRadius", shadowRadius);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    for (auto& material : materials) {
        // Materials copied by an earlier call are kept, so calling again copies nothing new, while
        // a shared one assigned since then is replaced.
        if (material && std::ranges::count(_ownMaterials, material) == 0) material = material->Copy();
    }
    _ownMaterials = materials;
    return materials;
}

void Renderer::OnEnable() {
    RunningList<Renderer>::Get().Add(*this);
}

void Renderer::OnDisable() {
    RunningList<Renderer>::Get().Remove(*this);
}

void Renderer::SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix, Color tint,
                          std::span<const Mat4> bones) const {
    if (materials.empty()) return;
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        // With 2 materials, submeshes 0 to 3 use 0, 1, 1, 1. An empty list would wrap size() - 1,
        // hence the early return.
        const Material* material = materials[std::min<size_t>(submesh, materials.size() - 1)].get();
        list.Add({&mesh, submesh, material, &properties, matrix, tint, bones});
    }
}

void Renderer::DefaultMaterialTo(std::string_view name) {
    if (materials.empty()) SetMaterial(Material::Named(name));
}

}  // namespace host
