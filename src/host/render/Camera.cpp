/*
 * Keeps the enabled cameras in a running list and turns a camera's settings into the projection
 * and viewpoint used for drawing. Main searches that list, while Render draws one camera on
 * request and does not need it to be listed. Size and aspect follow the target texture if there is
 * one, otherwise the screen.
 */
#include "host/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "host/core/Screen.h"
#include "host/render/Graphics.h"
#include "host/scene/RunningList.h"

namespace host {

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    RunningList<Camera>::Get().ForEach([&](Camera& camera) {
        // The strict comparison leaves the earlier camera in the list as the winner when depths
        // are equal.
        if (!camera.target && (!main || camera.depth < main->depth)) main = &camera;
    });
    return main;
}

void Camera::Describe(Fields& field) {
    field("orthographic", orthographic);
    field("fieldOfView", fieldOfView);
    field.Check(fieldOfView > 0 && fieldOfView < 180, "fieldOfView", "must be between 0 and 180");
    field("orthographicSize", orthographicSize);
    field("nearPlane", nearPlane);
    field("farPlane", farPlane);
    field.Check(nearPlane > 0 && nearPlane < farPlane, "nearPlane", "must be between 0 and the far plane");
    field("depth", depth);
    field("clearMode", clearMode);
    field("background", background);
    field("cullingMask", cullingMask);
    field("target", target);
    field("depthTextureMode", depthTextureMode);
}

void Camera::Render() {
    if (!target) throw Error("a camera needs a target texture to be rendered by hand");
    // True only if the last call was in the frame just before: calls in frames 10 and 11 make the
    // second a repeat, but another in 11 does not.
    const bool isRepeat = std::exchange(_lastRenderFrame, Time::FrameCount()) == Time::FrameCount() - 1;
    if (Graphics* graphics = Graphics::Current()) graphics->RenderByHand(*this, isRepeat);
}

Vec2i Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    // Converted to floats first, since 1920 / 1080 in integers would be 1.
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Viewpoint Camera::GetViewpoint() const {
    return {GetTransform().Position(), GetTransform().Rotation(), Projection(), PixelSize()};
}

Mat4 Camera::Projection() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
    const Vec2 half(orthographicSize * Aspect(), orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

void Camera::OnEnable() {
    RunningList<Camera>::Get().Add(*this);
}

void Camera::OnDisable() {
    RunningList<Camera>::Get().Remove(*this);
}

}  // namespace host
