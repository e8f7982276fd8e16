/*
 * Renders its own camera into refractionTexture late in each frame and hands the result to the
 * water. SetUpCamera fixes the camera's settings on creation and at each enabling, so a changed
 * mask or texture is taken up when the component is enabled anew.
 */
#include "game/world/WaterRefractionCapture.h"

#include "host/render/Camera.h"
#include "host/render/Material.h"

namespace Game {

using namespace host;

namespace {

// The image lines up with the screen only if the main camera has the same field of view.
constexpr float kFieldOfView = 60;
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 368;
constexpr float kDepth = -10;

const PropertyId kGrabTexture("_GrabTexture");

}  // namespace

void WaterRefractionCapture::Describe(Fields& field) {
    field("refractionTexture", refractionTexture);
    field("waterMaterial", waterMaterial);
    field("cullingMask", cullingMask);
    field("cam", _cam);
}

void WaterRefractionCapture::SetUpCamera() {
    if (!_cam) _cam = GetComponent<Camera>();
    if (!_cam) return;
    _cam->clearMode = ClearMode::Sky;
    _cam->background = kBlack;
    _cam->orthographic = false;
    _cam->fieldOfView = kFieldOfView;
    _cam->nearPlane = kNearPlane;
    _cam->farPlane = kFarPlane;
    _cam->cullingMask = cullingMask;
    _cam->depth = kDepth;
    _cam->target = refractionTexture;
    // Disabled, so that it draws just when OnLateFrame calls Render.
    _cam->SetEnabled(false);
}

void WaterRefractionCapture::OnLateFrame() {
    if (!_cam || !refractionTexture) return;
    _cam->Render();
    if (!waterMaterial) return;
    waterMaterial->SetTexture(kGrabTexture, refractionTexture);
    // Set for other materials' shaders too, though not when there is no water material.
    PropertyBlock::Globals().SetTexture(kGrabTexture, refractionTexture);
}

}  // namespace Game
