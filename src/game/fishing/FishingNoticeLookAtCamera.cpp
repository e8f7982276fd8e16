/*
 * Pops a sprite up with a punch of its scale, holds it, fades it out, and meanwhile keeps it
 * upright and turned along the camera's view. Enable starts the chain and the end of the punch
 * calls Disable, so a sign is gone about 2.25 seconds after it was called for.
 */
#include "game/fishing/FishingNoticeLookAtCamera.h"

#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Scene.h"
#include "host/tween/TransformTweens.h"

namespace Game {

using namespace host;

constexpr float kPunchSeconds = 0.25f;
constexpr float kShowSeconds = 1;
constexpr float kFadeSeconds = 1;

void FishingNoticeLookAtCamera::Describe(Fields& field) {
    field.Required("sprite", _sprite);
}

void FishingNoticeLookAtCamera::Enable() {
    enable = true;
    _fade.Kill();
    _sprite->color.a = 1;
    // Finishing the old punch, instead of killing it, lets the scale settle before a new one
    // starts from it.
    _punch.Complete();
    _punch =
        TweenPunchScale(_sprite->GetTransform(), Vec3(1), kPunchSeconds, 1).OnComplete(*this, [this] { Disable(); });
}

void FishingNoticeLookAtCamera::Disable() {
    _fade.Kill();
    _fade = TweenField(*_sprite, _sprite->color.a, 0, kFadeSeconds).SetDelay(kShowSeconds).OnComplete(*this, [this] {
        enable = false;
    });
}

void FishingNoticeLookAtCamera::OnCreate() {
    _sprite->color.a = 0;
}

// Or the next cast could fly out with the sign still up.
void FishingNoticeLookAtCamera::OnDisable() {
    // The punch goes first because its completion handler is what starts a fade, which the next
    // line then finishes.
    _punch.Complete();
    _fade.Complete();
}

void FishingNoticeLookAtCamera::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!enable || !camera) return;
    const Vec3 away = GetTransform().Position() - camera->GetTransform().Position();
    // Dropping the vertical part of the direction makes the sign turn about the upright axis only,
    // even under a camera that looks down steeply.
    GetTransform().SetRotation(LookRotation(ProjectOnPlane(away, kUp)));
}

}  // namespace Game
