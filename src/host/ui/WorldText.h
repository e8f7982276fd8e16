#pragma once

#include "host/render/Renderer.h"
#include "host/ui/TextBlock.h"

namespace host {

// A rich-text label in the scene. It lies in its object's xy plane and reads rightly to a camera that looks along the
// object's forward direction. Its font size and its `size` are in metres; with no size it never wraps. However near
// the camera comes, its letters stay a readable size on the screen; right beside it, the label fades away.
class WorldText : public Renderer, public TextBlock {
public:
    WorldText();

    void Describe(Fields& field) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;

private:
    void OnCreate() override { DefaultMaterialTo("text"); }
    Rect TextArea() const override { return {_size * -0.5f, _size}; }
    void OnTextChanged() override { _isMeshStale = true; }
    void BuildMesh();
    // In its own space: how much to shrink it for a camera so near that it would cover too much of the view.
    Mat4 NearShrink(const Viewpoint& view) const;
    float NearOpacity(const Viewpoint& view) const;

    Color _color;
    Vec2 _size;

    UiMesh _glyphs;
    Mesh _mesh{{}};
    bool _isMeshStale = true;
};

}  // namespace host
