/*
 * Drives a shopkeeper by the distance from this object to the player. Beyond the resting distance
 * the animator is off and the frame ends there; closer in, two flags are set and the body turns.
 */
#include "game/world/KeeperManners.h"

#include "host/anim/Animator.h"

namespace Game {

void KeeperManners::Describe(host::Fields& field) {
    field.Required("animator", _animator);
    field("restDistance", _restDistance);
    field("waveDistance", _waveDistance);
    field("talkDistance", _talkDistance);
    field("turnSharpness", _turnSharpness);
}

void KeeperManners::OnFirstFrame() {
    _customer = host::Scene::FindByTag("Player");
}

void KeeperManners::OnFrame() {
    if (!_customer) return;
    const host::Vec3 towards = _customer->GetTransform().Position() - GetTransform().Position();
    const float distance = glm::length(towards);
    _animator->SetEnabled(distance < _restDistance);
    if (!_animator->IsEnabled()) return;

    const bool isNear = distance < _waveDistance;
    _animator->SetBool("Near", isNear);
    _animator->SetBool("Talking", distance < _talkDistance);
    // Out of waving range the body goes back to this object's own rotation. With x given before z,
    // a player along +z gives 0 degrees and one along +x gives 90.
    Turn(isNear ? host::Euler(0, glm::degrees(std::atan2(towards.x, towards.z)), 0) : GetTransform().Rotation());
}

void KeeperManners::Turn(host::Quat facing) {
    host::Transform& body = _animator->GetTransform();
    // The exponential keeps the turn's pace the same at any frame rate: at sharpness 5, about 63%
    // of the angle is gone after 0.2 s.
    body.SetRotation(glm::slerp(body.Rotation(), facing, 1 - std::exp(-_turnSharpness * host::Time::Delta())));
}

}  // namespace Game
