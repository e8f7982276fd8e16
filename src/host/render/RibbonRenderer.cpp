/*
 * Builds a camera-dependent strip of quads through the points that a derived class supplies.
 * Submit rebuilds the mesh for the viewpoint of the list it is given, then hands it on through
 * SubmitMesh. With fewer than two points nothing is drawn.
 */
#include "host/render/RibbonRenderer.h"

namespace host {
namespace {

// Anything thinner would break up into dashes.
constexpr float kFewestPixelsWide = 1.25f;

}  // namespace

void RibbonRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("startWidth", startWidth);
    field("endWidth", endWidth);
    field("startColor", startColor);
    field("endColor", endColor);
    field("flat", flat);
}

Bounds RibbonRenderer::GetBounds() const {
    if (PointCount() == 0) return {GetTransform().Position()};
    Bounds bounds{GetPoint(0).position};
    for (int i = 1; i < PointCount(); ++i) bounds.Enclose({GetPoint(i).position});
    // Half the greater width is added on each axis, because the strip may turn any way around its
    // points.
    bounds.extents += std::max(startWidth, endWidth) / 2;
    return bounds;
}

void RibbonRenderer::Submit(DrawList& list) {
    if (PointCount() < 2) return;
    BuildStrip(list.GetViewpoint());
    SubmitMesh(list, _strip, Mat4());
}

void RibbonRenderer::BuildStrip(const Viewpoint& view) {
    MeshData& strip = _strip.Edit();
    strip.Clear();
    const int last = PointCount() - 1;
    Vec3 side;
    for (int i = 0; i <= last; ++i) {
        const auto [position, along] = GetPoint(i);
        // The heading runs between the two neighbours, which smooths corners; at the ends the
        // point itself stands in for the missing neighbour.
        const Vec3 heading = GetPoint(std::min(i + 1, last)).position - GetPoint(std::max(i - 1, 0)).position;
        const Vec3 normal = flat ? kUp : Normalized(view.position - position);
        // Where the heading is zero or parallel to the normal there is no sideways direction, so
        // the previous point's is kept rather than normalizing a zero vector.
        if (const Vec3 across = glm::cross(heading, normal); !IsZero(across)) side = glm::normalize(across);

        const float width = std::max(Lerp(startWidth, endWidth, along), kFewestPixelsWide * view.PixelSizeAt(position));
        const Color color = Lerp(startColor, endColor, along);
        strip.vertices.push_back({position - side * width / 2.0f, normal, color, {along, 0}});
        strip.vertices.push_back({position + side * width / 2.0f, normal, color, {along, 1}});
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i + 1. At i = 1, first is 0 and the triangles are 0, 1, 3
        // and 0, 3, 2.
        const uint32_t first = 2 * (i - 1);
        strip.indices.insert(strip.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
}

}  // namespace host
