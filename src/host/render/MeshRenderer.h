#pragma once

#include "host/render/Renderer.h"

namespace host {

// Draws a rigid mesh where its object stands. Its material is `lit` unless it is given another.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& field) override;  // mesh

    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;

    std::shared_ptr<Mesh> mesh;

protected:
    void OnCreate() override { DefaultMaterialTo("lit"); }
};

}  // namespace host
