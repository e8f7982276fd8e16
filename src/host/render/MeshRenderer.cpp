/*
 * Draws and bounds a mesh through its object's local-to-world matrix; with no mesh it submits
 * nothing and transforms a default Bounds.
 */
#include "host/render/MeshRenderer.h"

namespace host {

void MeshRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("mesh", mesh);
}

Bounds MeshRenderer::GetBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh) SubmitMesh(list, *mesh, GetTransform().LocalToWorld());
}

}  // namespace host
