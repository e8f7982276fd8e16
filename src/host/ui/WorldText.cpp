#include "host/ui/WorldText.h"

#include "host/ui/GlyphTexture.h"

namespace host {
namespace {

constexpr float kDefaultFontSize = 0.4f;
// Beside the camera a label would swell over the view. Its letters grow no taller than this share of the screen's
// height; nearer, it shrinks round its middle and keeps that size.
constexpr float kTallestScreenShare = 0.05f;
// Nearer still, what it names is beside or behind the camera, so it fades away over this depth to nothing at the
// closest.
constexpr float kFadesWithin = 4.5f;
constexpr float kGoneWithin = 2.5f;

}  // namespace

WorldText::WorldText() {
    SetFontSize(kDefaultFontSize);
}

void WorldText::Describe(Fields& field) {
    Renderer::Describe(field);
    DescribeText(field);
    field("color", _color);
    field("size", _size);
}

void WorldText::SetColor(Color color) {
    // Opacity is applied when drawing, so a fade builds nothing.
    if (std::exchange(_color, color).WithAlpha(1) != color.WithAlpha(1)) _isMeshStale = true;
}

Bounds WorldText::GetBounds() const {
    const Rect lines = TextRect();
    return Bounds{{lines.Center(), 0}, {lines.size * 0.5f, 0}}.Transformed(GetTransform().LocalToWorld());
}

void WorldText::Submit(DrawList& list) {
    const float opacity = Clamp01(_color.a) * NearOpacity(list.GetViewpoint());
    if (opacity <= 0) return;
    if (std::exchange(_isMeshStale, false)) BuildMesh();
    SubmitMesh(list, _mesh, GetTransform().LocalToWorld() * NearShrink(list.GetViewpoint()), kWhite.WithAlpha(opacity));
}

float WorldText::NearOpacity(const Viewpoint& view) const {
    if (!view.IsPerspective()) return 1;
    const float distance = glm::distance(view.position, GetTransform().Position());
    return Clamp01((distance - kGoneWithin) / (kFadesWithin - kGoneWithin));
}

Mat4 WorldText::NearShrink(const Viewpoint& view) const {
    const Transform& transform = GetTransform();
    const float letterMetres = FontSize() * std::abs(transform.Scale().y);
    const float tallestMetres =
        kTallestScreenShare * static_cast<float>(view.size.y) * view.PixelSizeAt(transform.Position());
    if (!view.IsPerspective() || letterMetres <= tallestMetres || letterMetres <= 0) return Mat4(1);
    return Compose({}, Quat(1, 0, 0, 0), Vec3(tallestMetres / letterMetres));
}

void WorldText::BuildMesh() {
    _glyphs.clear();
    BuildGlyphs(_glyphs, _color.WithAlpha(1));
    properties.SetTexture("_Glyphs", GlyphTexture());

    MeshData& data = _mesh.Edit();
    data.Clear();
    for (const UiVertex& corner : _glyphs) {
        data.indices.push_back(static_cast<uint32_t>(data.vertices.size()));
        // A label is not lit, so its normal is free to carry the swell.
        data.vertices.push_back({{corner.position, 0}, {corner.swell, 0, 0}, corner.color, corner.uv});
    }
}

}  // namespace host
