/*
 * Drives the body's animator through named parameters, the rod's animator through named states and
 * a trigger, and the arm's solver through its positionWeight. Gameplay calls set the pose and the
 * course of a cast, while animation events time the arm and the rod. _armBlend is the one routine
 * that changes the weight over time, so a new blend replaces the last, and ResetIK stops it before
 * it lets the arm go.
 */
#include "game/player/CharacterAnimator.h"

#include "game/data/FactorySFX.h"
#include "host/anim/Animator.h"
#include "host/anim/IkChain.h"
#include "kivro/audio/AudioManager.h"

namespace Game {

void CharacterAnimator::Describe(host::Fields& field) {
    field("animatorCharacter", _animatorCharacter);
    field("objectPivotRod", _objectPivotRod);

    field.Action("TriggerCastRodIKEvent", this, &CharacterAnimator::TriggerCastRodIKEvent);
    field.Action("EventStartFishing", this, &CharacterAnimator::EventStartFishing);
    field.Action("EventRandomRodNudge", this, &CharacterAnimator::EventRandomRodNudge);
    field.Action("EventRodSuccess", this, &CharacterAnimator::EventRodSuccess);
    field.Action("EventFishingSuccess", this, &CharacterAnimator::EventFishingSuccess);
    field.Action("StopFishing", this, &CharacterAnimator::StopFishing);
    field.Action("StepSfx", this, &CharacterAnimator::StepSfx);
    field.Action("Swim", this, &CharacterAnimator::Swim);
}

void CharacterAnimator::SetState(float pose) {
    state = pose;
    SetBodyFloat("State", pose);
    // Only the free pose clears Fishing and Cast; the others leave both as they are. The
    // parameters are floats, so false goes in as 0 and true as 1.
    if (pose != kFree) return;
    SetBodyFloat("Fishing", false);
    CancelCast();
}

bool CharacterAnimator::isMoving() const {
    return _animatorCharacter && _animatorCharacter->GetFloat("Velocity") != 0;
}

void CharacterAnimator::SetAnimationRod(const host::SceneObject& rod) {
    if (_animatorCharacter) _animatorRod = rod.GetComponent<host::Animator>();
}

void CharacterAnimator::PlayCastRod() {
    if (!_animatorCharacter) return;
    SetBodyFloat("Cast", true);
    // The body gets its Cast flag in whatever pose, but the rod's own clip plays only while the
    // rod is out.
    if (state == kRodOut) PlayRod("CastRod");
}

void CharacterAnimator::PlayCastHoldingAnimation() {
    SetBodyFloat("Fishing", true);
    CancelCast();
}

void CharacterAnimator::CantFishingReset() {
    CancelCast();
    PlayRod("Idle");
    ResetIK();
}

void CharacterAnimator::ResetIK() {
    _armBlend.Stop();  // Or it would pull the arm back to the reel.
    FindSolver();
    if (_ccdik) _ccdik->positionWeight = 0;
}

void CharacterAnimator::SetUpIK(float weight) {
    if (!_ccdik) return;
    // Makes BlendArmWeight rise from 0, whatever weight the arm had.
    _ccdik->positionWeight = 0;
    if (weight > 0) RestartRoutine(_armBlend, BlendArmWeight(weight));
}

void CharacterAnimator::TriggerCastRodIKEvent() {
    host::Log::Info("🚀 Trigger Animation Event: Bật IK Weight từ 0 -> 1!");
    FindSolver();
    // Unlike SetUpIK, this starts from the weight that the arm has now: at 0.4 it rises from 0.4,
    // not from 0.
    if (_ccdik) RestartRoutine(_armBlend, BlendArmWeight(1));
}

void CharacterAnimator::EventStartFishing() {
    FindSolver();
    // Only an arm that is fully let go snaps to 1; one that is part of the way through a blend
    // keeps its weight.
    if (_ccdik && _ccdik->positionWeight == 0) _ccdik->positionWeight = 1;
}

void CharacterAnimator::EventRandomRodNudge() {
    SetBodyFloat("Random", static_cast<float>(host::Random().Integer(0, 2)));
    PlayRod("Nudge");
}

void CharacterAnimator::EventRodSuccess() {
    if (_animatorRod) _animatorRod->SetTrigger("Success");
}

void CharacterAnimator::StopFishing() {
    if (!_animatorCharacter) return;
    SetBodyFloat("Fishing", false);
    ResetIK();
}

void CharacterAnimator::StepSfx() {
    Kivro::AudioManager::Play(FactorySFX::step(), false, GetTransform());
}

void CharacterAnimator::Swim() {
    Kivro::AudioManager::Play(FactorySFX::swim(), false, GetTransform());
}

void CharacterAnimator::OnFirstFrame() {
    if (_objectPivotRod) _animatorRod = _objectPivotRod->GetComponentInChildren<host::Animator>();
    FindSolver();
}

void CharacterAnimator::SetBodyFloat(std::string_view parameter, float value) {
    if (_animatorCharacter) _animatorCharacter->SetFloat(parameter, value);
}

void CharacterAnimator::PlayRod(std::string_view rodState) {
    if (_animatorRod) _animatorRod->Play(rodState);
}

// Shared end of a fight, won or lost: the arm is let go before the clips start. Without a body
// animator neither the arm nor the rod is touched.
void CharacterAnimator::EndFight(std::string_view trigger, std::string_view rodState) {
    if (!_animatorCharacter) return;
    ResetIK();
    _animatorCharacter->SetTrigger(trigger);
    PlayRod(rodState);
}

void CharacterAnimator::FindSolver() {
    // Searched anew on each call, so a changed solver under the pivot is picked up; without a
    // pivot _ccdik stays as it is.
    if (_objectPivotRod) _ccdik = _objectPivotRod->GetComponentInChildren<host::IkChain>();
}

// Callers check _ccdik first, because start reads it without a test. The loop tests it again each
// frame, as the solver may be gone by then. From 0 to 1, the frame at 0.25 seconds writes 0.25 /
// 0.5 = 0.5.
host::Routine CharacterAnimator::BlendArmWeight(float target) {
    constexpr float kSeconds = 0.5f;
    const float start = _ccdik->positionWeight;
    for (float elapsed = 0; elapsed < kSeconds && _ccdik; elapsed += host::Time::Delta()) {
        _ccdik->positionWeight = host::Lerp(start, target, elapsed / kSeconds);
        co_await host::NextFrame();
    }
}

}  // namespace Game
