/*
 * Faces its object to or from the main camera each frame, along the level part of the direction
 * between them.
 */
#include "game/world/LookAtCamera.h"

#include "host/render/Camera.h"

namespace Game {

using namespace host;

void LookAtCamera::Describe(Fields& field) {
    field("isReverseLook", isReverseLook);
}

void LookAtCamera::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 toCamera = ProjectOnPlane(camera->GetTransform().Position() - GetTransform().Position(), kUp);
    // A camera straight above or below leaves no level direction, so the last rotation stands.
    if (!IsZero(toCamera)) GetTransform().SetRotation(LookRotation(isReverseLook ? -toCamera : toCamera));
}

}  // namespace Game
