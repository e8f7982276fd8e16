#pragma once

#include "host/render/RenderTexture.h"
#include "host/render/Viewpoint.h"
#include "host/scene/Scene.h"

namespace host {

enum class ClearMode {
    Sky,    // The background colour stands in if the scene has no sky.
    Color,  // The background colour.
    Depth,  // Draws over the cameras before it.
};

enum class DepthTextureMode {
    Depth = 1,  // Transparent surfaces can sample the depth of the opaque ones as `_CameraDepthTexture`.
};

// A view of the scene along its object's forward axis, drawn to the screen or to a texture in every frame that it runs.
class Camera : public Component {
public:
    // The first running camera, in order of depth, that draws to the screen.
    static Ref<Camera> Main();

    void Describe(Fields& field) override;

    // Draws the scene to the target texture now, even if this component is disabled.
    void Render();

    // Those of the target, or of the screen.
    Vec2i PixelSize() const;
    float Aspect() const;
    Viewpoint GetViewpoint() const;
    // Pixels from the bottom left, and the distance in front of the camera: negative for a point behind it.
    Vec3 WorldToScreen(Vec3 point) const { return GetViewpoint().WorldToScreen(point); }

    bool orthographic = false;
    float fieldOfView = 60;      // From bottom to top.
    float orthographicSize = 5;  // Half the height.
    float nearPlane = 0.3f;
    float farPlane = 1000;

    // Lower is drawn first.
    float depth = 0;
    ClearMode clearMode = ClearMode::Sky;
    Color background = kBlack;
    LayerMask cullingMask = LayerMask::All();
    std::shared_ptr<RenderTexture> target;
    Flags<DepthTextureMode> depthTextureMode;

protected:
    int ExecutionOrder() const override { return kHostOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 Projection() const;

    std::optional<int64_t> _lastRenderFrame;
};

}  // namespace host
