/*
 * Caches a graphic's mesh and rebuilds it on demand, when it is marked stale or its rectangle has
 * changed. A new colour costs only a rebuild, while new content also asks for a layout.
 */
#include "host/ui/Graphic.h"

#include "host/content/Fields.h"
#include "host/ui/MeshEffect.h"

namespace host {
namespace {

Bounds BoundsOf(const UiMesh& mesh) {
    // Starting from a real corner keeps the origin out of the bounds of a mesh that lies away from
    // it.
    Vec2 min = mesh.empty() ? Vec2() : mesh.front().position;
    Vec2 max = min;
    for (const UiVertex& corner : mesh) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    return Bounds::Between({min, 0}, {max, 0});
}

}  // namespace

void Graphic::Describe(Fields& field) {
    field("color", _color);
    field("blocksPointer", _blocksPointer);
}

void Graphic::SetColor(Color color) {
    color.a = Clamp01(color.a);
    if (std::exchange(_color, color) != color) InvalidateMesh();
}

const UiMesh& Graphic::GetMesh() {
    const Rect& rect = GetRectTransform().GetRect();
    if (!_isMeshStale && _meshRect == rect) return _mesh;
    // Cleared before building, so that an invalidation made by an effect meanwhile holds for the
    // next call.
    _isMeshStale = false;
    _meshRect = rect;
    _mesh.clear();
    BuildMesh(_mesh);
    GetObject().Notify([this](Component& component) {
        if (auto* effect = dynamic_cast<MeshEffect*>(&component)) effect->ModifyMesh(_mesh);
    });
    // Measured after the effects, since they may move or add corners.
    _meshBounds = BoundsOf(_mesh);
    return _mesh;
}

void Graphic::OnEnable() {
    Ref<Graphic>& graphic = GetRectTransform().GetParts().graphic;
    // A stopped graphic may be replaced, a running one not.
    if (graphic != this && IfRunning(graphic)) throw Error("an element can show only one graphic");
    graphic = this;
    InvalidateContent();
}

void Graphic::InvalidateContent() {
    InvalidateMesh();
    if (IsRunning()) GetRectTransform().InvalidateLayout();
}

}  // namespace host
