#pragma once

#include "game/world/SetUVChannel.h"

namespace host {
class MeshRenderer;
}

namespace Game {

// Joins the meshes below its object into one, once, so that static scenery costs a draw call for each material.
class RuntimeMeshCombiner : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // The combined children are either switched off or destroyed, so choosing one way cancels the other.
    bool DeactivateCombinedChildren() const { return _deactivateCombinedChildren; }
    bool DeactivateCombinedChildrenMeshRenderers() const { return _deactivateCombinedChildrenMeshRenderers; }
    bool DestroyCombinedChildren() const { return _destroyCombinedChildren; }
    void SetDeactivateCombinedChildren(bool deactivate);
    void SetDeactivateCombinedChildrenMeshRenderers(bool deactivate);
    void SetDestroyCombinedChildren(bool destroy);

    std::vector<host::Ref<host::MeshRenderer>> meshFiltersToSkip;
    // Without it, only the first submeshes are joined, and all get the first child's material.
    bool createMultiMaterialMesh = true;
    bool combineInactiveChildren = true;

    // The lowest of these.
    host::LayerMask setLayerAfterCombine;
    int setChannelUVIndex = 0;
    bool setStaticAfterCombine = true;
    ShadowMode setShadowAfterCombine = ShadowMode::Off;

private:
    using Sources = std::vector<host::Ref<host::MeshRenderer>>;

    void OnEnable() override;

    Sources FindSources(const host::MeshRenderer& result) const;
    void CombineWithOneMaterial(const Sources& sources, host::MeshRenderer& result) const;
    void CombineByMaterial(const Sources& sources, host::MeshRenderer& result) const;
    void Retire(const Sources& sources) const;
    void ApplySettings();
    void KeepChoicesExclusive();

    bool _deactivateCombinedChildren = false;
    bool _deactivateCombinedChildrenMeshRenderers = true;
    bool _destroyCombinedChildren = false;
    bool _hasCombined = false;
};

}  // namespace Game
