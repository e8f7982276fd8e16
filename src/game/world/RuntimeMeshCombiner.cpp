/*
 * Merges the meshes found among its children into one on its own object, the first time it is
 * enabled. OnEnable gathers the sources, combines them under one material or with a submesh for
 * each material, then retires them and applies the remaining settings. Retiring has to come after
 * combining, because the meshes, placements and materials are read from the sources, which may be
 * destroyed.
 */
#include "game/world/RuntimeMeshCombiner.h"

#include <bit>

#include "host/render/MeshRenderer.h"

namespace Game {

using namespace host;

namespace {

// A submesh of the source, placed in the space of the result.
Mesh::Part PartOf(const MeshRenderer& source, int submesh, const MeshRenderer& result) {
    // Read from right to left: source to world, then world to result. With no rotation or scale, a
    // source at x = 5 under a result at x = 3 lands at x = 2.
    const Mat4 toResult = glm::inverse(result.GetTransform().LocalToWorld());
    return {source.mesh.get(), submesh, toResult * source.GetTransform().LocalToWorld()};
}

std::shared_ptr<Material> MaterialOf(const MeshRenderer& source, int submesh) {
    // A renderer that has never been active has not fallen back on its default yet.
    if (source.materials.empty()) return Material::Named("lit");
    // Submeshes beyond the last material share it: with 2 materials, submesh 3 takes the one at
    // index 1.
    return source.materials[std::min<size_t>(submesh, source.materials.size() - 1)];
}

}  // namespace

void RuntimeMeshCombiner::Describe(Fields& field) {
    field("meshFiltersToSkip", meshFiltersToSkip);
    field("createMultiMaterialMesh", createMultiMaterialMesh);
    field("combineInactiveChildren", combineInactiveChildren);
    field("deactivateCombinedChildren", _deactivateCombinedChildren);
    field("deactivateCombinedChildrenMeshRenderers", _deactivateCombinedChildrenMeshRenderers);
    field("destroyCombinedChildren", _destroyCombinedChildren);
    field("setLayerAfterCombine", setLayerAfterCombine);
    field("setChannelUVIndex", setChannelUVIndex);
    field("setStaticAfterCombine", setStaticAfterCombine);
    field("setShadowAfterCombine", setShadowAfterCombine);
}

void RuntimeMeshCombiner::SetDeactivateCombinedChildren(bool deactivate) {
    _deactivateCombinedChildren = deactivate;
    KeepChoicesExclusive();
}

void RuntimeMeshCombiner::SetDeactivateCombinedChildrenMeshRenderers(bool deactivate) {
    _deactivateCombinedChildrenMeshRenderers = deactivate;
    KeepChoicesExclusive();
}

void RuntimeMeshCombiner::SetDestroyCombinedChildren(bool destroy) {
    _destroyCombinedChildren = destroy;
    // Turning destruction on clears both ways of deactivating; turning it off leaves them as they
    // are.
    if (destroy) _deactivateCombinedChildren = _deactivateCombinedChildrenMeshRenderers = false;
}

// Runs after either deactivating choice is set. If one of them is on, destruction goes off, so the
// latest choice wins; the two may be on together.
void RuntimeMeshCombiner::KeepChoicesExclusive() {
    if (_deactivateCombinedChildren || _deactivateCombinedChildrenMeshRenderers) _destroyCombinedChildren = false;
}

void RuntimeMeshCombiner::OnEnable() {
    // The flag is set in the same step as it is read, so a later enabling does not merge again
    // from sources that may be gone.
    if (std::exchange(_hasCombined, true)) return;
    auto& result = GetObject().GetOrAddComponent<MeshRenderer>();
    const Sources sources = FindSources(result);
    if (createMultiMaterialMesh) {
        CombineByMaterial(sources, result);
    } else {
        CombineWithOneMaterial(sources, result);
    }
    result.mesh->SetName(Name());
    Retire(sources);
    ApplySettings();
}

RuntimeMeshCombiner::Sources RuntimeMeshCombiner::FindSources(const MeshRenderer& result) const {
    Sources sources =
        GetComponentsInChildren<MeshRenderer>(combineInactiveChildren ? Include::Inactive : Include::Active);
    // The result's own renderer is left out, or its earlier mesh would be merged into the new one.
    // Renderers without a mesh must go as well, since the combining steps use the mesh unchecked.
    std::erase_if(sources, [&](const Ref<MeshRenderer>& source) {
        return source.Get() == &result || !source->mesh || std::ranges::count(meshFiltersToSkip, source) > 0;
    });
    return sources;
}

void RuntimeMeshCombiner::CombineWithOneMaterial(const Sources& sources, MeshRenderer& result) const {
    std::vector<Mesh::Part> parts;
    // Only submesh 0 of each source is taken, and the first source's material then covers the
    // whole result.
    for (const Ref<MeshRenderer>& source : sources) parts.push_back(PartOf(*source, 0, result));
    result.mesh = Mesh::Combine(parts);
    result.materials.clear();
    // Without sources there is no front to read, and the result is left with an empty material
    // list.
    if (!sources.empty()) result.SetMaterial(MaterialOf(*sources.front(), 0));
}

void RuntimeMeshCombiner::CombineByMaterial(const Sources& sources, MeshRenderer& result) const {
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::vector<Mesh::Part>> partsByMaterial;
    for (const Ref<MeshRenderer>& source : sources) {
        for (int submesh = 0; submesh < source->mesh->SubmeshCount(); ++submesh) {
            const std::shared_ptr<Material> material = MaterialOf(*source, submesh);
            // Materials are compared by pointer, so two separate copies with equal settings get a
            // submesh each. An index one past the end means a new material, and both lists grow
            // together to keep their indices in step.
            const auto index = std::ranges::find(materials, material) - materials.begin();
            if (index == std::ssize(materials)) {
                materials.push_back(material);
                partsByMaterial.emplace_back();
            }
            partsByMaterial[index].push_back(PartOf(*source, submesh, result));
        }
    }

    // Owns the meshes that the parts below point to with bare pointers, so it has to live until
    // the last Combine is done.
    std::vector<std::shared_ptr<Mesh>> merged;
    std::vector<Mesh::Part> submeshes;
    submeshes.reserve(partsByMaterial.size());
    // Parts that share a material are melted into one mesh first, and those meshes then stay apart
    // as submeshes: sources with materials A, B, A give two submeshes, in the order A, B. No
    // placement is given here, as PartOf has already moved the parts into the result's space.
    for (const std::vector<Mesh::Part>& parts : partsByMaterial) {
        submeshes.push_back({.mesh = merged.emplace_back(Mesh::Combine(parts)).get()});
    }
    result.mesh = Mesh::Combine(submeshes, Mesh::Submeshes::Separate);
    result.materials = std::move(materials);
}

void RuntimeMeshCombiner::Retire(const Sources& sources) const {
    for (const Ref<MeshRenderer>& source : sources) {
        if (!source) continue;  // It went with its parent.
        if (_destroyCombinedChildren) {
            source->GetObject().DestroyNow();
            // The source has just been destroyed, so the lines below must not reach it.
            continue;
        }
        if (_deactivateCombinedChildren) source->GetObject().SetActive(false);
        if (_deactivateCombinedChildrenMeshRenderers) source->SetEnabled(false);
    }
}

void RuntimeMeshCombiner::ApplySettings() {
    const uint32_t layers = setLayerAfterCombine.bits;
    // The lowest set bit gives the layer's number: a mask of binary 1100 gives 2. An empty mask
    // would count 32 zeros, so it is given layer 0 instead.
    GetObject().SetLayer({layers == 0 ? 0 : std::countr_zero(layers)});
    GetObject().SetStatic(setStaticAfterCombine);

    auto& channel = GetObject().GetOrAddComponent<SetUVChannel>();
    channel.uvChannelIndex = setChannelUVIndex;
    channel.shadowMode = setShadowAfterCombine;
    channel.ApplySetting();
}

}  // namespace Game
