/*
 * Adds its depth modes to a camera whenever it is enabled, looking for one on its own object if
 * none is set.
 */
#include "game/world/CameraDepthTextureMode.h"

namespace Game {

void CameraDepthTextureMode::Describe(host::Fields& field) {
    field("depthTextureMode", depthTextureMode);
    field("camera", _camera);
}

void CameraDepthTextureMode::OnEnable() {
    if (!_camera) _camera = GetComponent<host::Camera>();
    if (_camera) _camera->depthTextureMode.Add(depthTextureMode);
}

}  // namespace Game
