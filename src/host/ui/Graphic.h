#pragma once

#include "host/ui/UiComponent.h"
#include "host/ui/UiVertex.h"

namespace host {

class Texture;

// Something that the canvas draws in its element's rectangle and that fingers can meet. An element has one at most.
class Graphic : public UiComponent {
public:
    // How the triangles are filled.
    enum class Paint { Plain, Box, Picture, Glyphs };

    void Describe(Fields& field) override;  // color, blocksPointer

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    // Multiplies the colour. It is how a control shows its state.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    // Whether fingers meet it, however transparent it is. Images do unless told otherwise; texts do not.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    // The size that would just hold what it shows.
    virtual Vec2 PreferredSize() const = 0;

    // For the canvas and for mesh effects.
    virtual Paint GetPaint() const = 0;
    virtual const Texture* GetTexture() const { return nullptr; }
    const UiMesh& GetMesh();
    // Around the mesh as it was last built.
    const Bounds& MeshBounds() const { return _meshBounds; }
    void InvalidateMesh() { _isMeshStale = true; }

protected:
    void OnEnable() override;
    // For a change that may alter the preferred size.
    void InvalidateContent();
    virtual void BuildMesh(UiMesh& mesh) const = 0;

private:
    Color _color;
    Color _tint;
    bool _blocksPointer = true;

    UiMesh _mesh;
    Bounds _meshBounds;
    Rect _meshRect;
    bool _isMeshStale = true;
};

}  // namespace host
