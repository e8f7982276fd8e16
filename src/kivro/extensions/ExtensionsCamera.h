/*
 * Converts between an orthographic camera's stored half height and the full height, width and
 * edges of its view. Width has no storage of its own: it follows from the height and the aspect
 * ratio, so setting either one changes both.
 */
#pragma once

#include "host/render/Camera.h"

namespace Kivro::ExtensionsCamera {

// Helpers for what an orthographic camera sees, in world units.

inline float GetOrthoSizeFromHeight(const host::Camera&, float height) {
    return height / 2;
}

// At an aspect ratio of 2, a width of 20 means a height of 10 and a size of 5.
inline float GetOrthoSizeFromWidth(const host::Camera& camera, float width) {
    return GetOrthoSizeFromHeight(camera, width / camera.Aspect());
}

inline void SetHeight(host::Camera& camera, float height) {
    camera.orthographicSize = GetOrthoSizeFromHeight(camera, height);
}

inline void SetWidth(host::Camera& camera, float width) {
    camera.orthographicSize = GetOrthoSizeFromWidth(camera, width);
}

inline float GetHeight(const host::Camera& camera) {
    return 2 * camera.orthographicSize;
}

inline float GetWidth(const host::Camera& camera) {
    return GetHeight(camera) * camera.Aspect();
}

inline float Top(const host::Camera& camera) {
    return camera.GetTransform().Position().y + camera.orthographicSize;
}

// With the camera at y 3 and a size of 5, the top is 8 and the bottom 8 - 10 = -2.
inline float Bottom(const host::Camera& camera) {
    return Top(camera) - GetHeight(camera);
}

inline float Right(const host::Camera& camera) {
    return camera.GetTransform().Position().x + GetWidth(camera) / 2;
}

inline float Left(const host::Camera& camera) {
    return Right(camera) - GetWidth(camera);
}

}  // namespace Kivro::ExtensionsCamera
