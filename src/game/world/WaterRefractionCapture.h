#pragma once

#include "host/scene/Scene.h"

namespace host {
class Camera;
class Material;
class RenderTexture;
}  // namespace host

namespace Game {

// Draws what lies under the sea into a texture each frame, for the water's shader to bend.
class WaterRefractionCapture : public host::Component {
public:
    void Describe(host::Fields& field) override;

    std::shared_ptr<host::RenderTexture> refractionTexture;
    std::shared_ptr<host::Material> waterMaterial;
    host::LayerMask cullingMask = host::LayerMask::All();

private:
    void OnCreate() override { SetUpCamera(); }
    void OnEnable() override { SetUpCamera(); }
    void OnLateFrame() override;

    void SetUpCamera();

    host::Ref<host::Camera> _cam;
};

}  // namespace Game
