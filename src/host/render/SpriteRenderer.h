#pragma once

#include "host/render/Renderer.h"
#include "host/render/Sprite.h"

namespace host {

// Shows a sprite in the world: in its object's x-y plane, to be read from −z, or turned to the camera.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& field) override;

    Bounds GetBounds() const override;
    Bounds CullingBounds() const override;
    void Submit(DrawList& list) override;

    std::shared_ptr<Sprite> sprite;
    Color color;
    bool facesCamera = false;

protected:
    void OnCreate() override { DefaultMaterialTo("sprite"); }
};

}  // namespace host
