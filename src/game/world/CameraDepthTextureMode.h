#pragma once

#include "host/render/Camera.h"

namespace Game {

// Asks a camera for depth textures, on top of those it already makes.
class CameraDepthTextureMode : public host::Component {
public:
    void Describe(host::Fields& field) override;

    host::Flags<host::DepthTextureMode> depthTextureMode{host::DepthTextureMode::Depth};

private:
    void OnEnable() override;

    host::Ref<host::Camera> _camera;
};

}  // namespace Game
