#pragma once

#include "host/ui/MeshEffect.h"

namespace host {

// Draws an offset copy of its graphic behind it, in one colour.
class Shadow : public MeshEffect {
public:
    void Describe(Fields& field) override;
    void ModifyMesh(UiMesh& mesh) override { ApplyShadow(mesh, 0, effectDistance); }

    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

protected:
    // Turns the vertices from `start` on into a shadow and appends them again as they were. Answers where those begin.
    size_t ApplyShadow(UiMesh& mesh, size_t start, Vec2 distance) const;
};

}  // namespace host
