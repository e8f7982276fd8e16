/*
 * Draws a sprite as one quad fitted to the sprite's own bounds. Submit sets the texture and its
 * area before it hands the mesh on, and draws nothing without a sprite or at zero opacity.
 */
#include "host/render/SpriteRenderer.h"

namespace host {

void SpriteRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("sprite", sprite);
    field("color", color);
    field("facesCamera", facesCamera);
}

Bounds SpriteRenderer::GetBounds() const {
    return (sprite ? sprite->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

// A sprite that turns to the camera can swing anywhere around its pivot, so the box is centred
// there. With the bounds' centre 3 from the pivot and extents of length 2, it reaches 5 along each
// axis.
Bounds SpriteRenderer::CullingBounds() const {
    Bounds bounds = GetBounds();
    if (!facesCamera) return bounds;
    const Vec3 pivot = GetTransform().Position();
    return {pivot, Vec3(glm::distance(pivot, bounds.center) + glm::length(bounds.extents))};
}

void SpriteRenderer::Submit(DrawList& list) {
    static const PropertyId kMainTex("_MainTex");
    static const PropertyId kMainTexArea("_MainTexArea");
    if (!sprite || color.a <= 0) return;
    const Rect area = sprite->UvRect();
    properties.SetTexture(kMainTex, sprite->image);
    properties.SetVector(kMainTexArea, Vec4(area.min, area.size));

    const Transform& transform = GetTransform();
    const Mat4 placement = facesCamera ? Compose(transform.Position(), list.GetViewpoint().rotation, transform.Scale())
                                       : transform.LocalToWorld();
    const Bounds frame = sprite->GetBounds();
    // The right-hand matrix fits the quad to the frame in the sprite's space, and placement then
    // takes it to the world.
    SubmitMesh(list, Mesh::UnitQuad(), placement * Compose(frame.Min(), {}, frame.Size() + kForward), color);
}

}  // namespace host
