#pragma once

#include "host/scene/Component.h"

namespace host {
class Animator;
class IkChain;
}  // namespace host

namespace Game {

// Animates a body, the rod in its hand, and the arm that reaches for the reel. It sits beside the body's animator,
// whose clips call back into it. An animator or solver that is missing is skipped.
class CharacterAnimator : public host::Component {
public:
    // The poses that SetState takes.
    static constexpr float kFree = 0;
    static constexpr float kRodOut = 1;
    static constexpr float kHoldingFish = 2;
    static constexpr float kSwimming = 3;

    void Describe(host::Fields& field) override;

    void SetState(float pose);
    // 1 is full speed ahead.
    void SetVelocity(float velocity) { SetBodyFloat("Velocity", velocity); }
    void PlayJump(bool on) { SetBodyFloat("Jumping", on); }
    // At a boat's helm, in the free pose.
    void SetSitting(bool on) { SetBodyFloat("Sitting", on); }
    bool isMoving() const;
    // 1 for a small fish, 0 for a big one.
    void SetHoldingFish(float hold) { SetBodyFloat("HoldingFish", hold); }

    void SetAnimationRod(const host::SceneObject& rod);
    void PlayCastRod();
    void CancelCast() { SetBodyFloat("Cast", false); }
    // The strain after a bite.
    void PlayCastHoldingAnimation();
    void FishingSuccess() { EndFight("Success", "ReelHook"); }
    void FishingFailure() { EndFight("Fail", "Pull"); }
    void CantFishingReset();

    void ResetIK();
    void SetUpIK(float weight);

    // Animation events.
    void TriggerCastRodIKEvent();
    void EventStartFishing();
    void EventRandomRodNudge();
    void EventRodSuccess();
    void EventFishingSuccess() {}
    void StopFishing();
    void StepSfx();
    void Swim();

    float state = kFree;

private:
    void OnFirstFrame() override;

    void SetBodyFloat(std::string_view parameter, float value);
    void PlayRod(std::string_view rodState);
    void EndFight(std::string_view trigger, std::string_view rodState);
    void FindSolver();
    host::Routine BlendArmWeight(float target);

    host::Ref<host::Animator> _animatorCharacter;
    host::Ref<host::SceneObject> _objectPivotRod;
    host::Ref<host::Animator> _animatorRod;
    host::Ref<host::IkChain> _ccdik;
    host::RoutineHandle _armBlend;
};

}  // namespace Game
