#pragma once

#include "game/anglers/AIAngler.h"
#include "game/player/CharacterInputs.h"
#include "kivro/core/StateMachine.h"

namespace Game {

class AIAvoidance;

// An angler that walks straight at its goal on a character motor, for scenes without a navigation mesh.
class AI : public AIAngler {
public:
    static constexpr float s_distanceThreshold = 0.5f;

    void Describe(host::Fields& field) override;

    void Chase(host::Ref<host::Transform> target);
    void Chase(host::Vec3 position);
    // Steers for one frame. True once there.
    bool MoveTo(host::Vec3 destination);
    bool MoveToGoal() { return MoveTo(positionGoal()); }
    void JumpIfNecessery();
    // Faces as the current target does.
    void Rotate();

    void ShowFish() override;
    void FishingResultNotice(const FishData& data) override;

    State CurrentState() const { return _stateMachine.CurrentState(); }
    host::Vec3 positionGoal() const { return _targetTransform ? _targetTransform->Position() : _targetPosition; }
    host::Ref<host::Transform> characterFoward() const { return _characterFoward; }
    host::Ref<AIAvoidance> avoidance() const { return _avoidance; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void EnterFishing() override;

    void InitStateMachine();
    void FollowGoal();
    void StandStill();

    host::Ref<host::Transform> _characterFoward;
    host::Ref<host::Transform> _baseSkinParent;
    host::Ref<host::Transform> _curTarget;
    float _turnSpeed = 120;  // Radians a second.

    host::Ref<AIAvoidance> _avoidance;
    AICharacterInputs _inputAI;
    Kivro::StateMachine<State> _stateMachine;
    host::Ref<host::Transform> _targetTransform;
    host::Vec3 _targetPosition;
};

}  // namespace Game
