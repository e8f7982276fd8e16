#pragma once

#include <limits>

#include "game/player/CharacterInputs.h"
#include "host/physics/MotorController.h"
#include "host/scene/Component.h"

namespace host {
class CharacterMotor;
}

namespace Game {

class Character;
class CharacterAnimator;
class Ladder;
class Player;

enum class CharacterState { Default, Climbing, Swimming };
enum class OrientationMethod { TowardsCamera, TowardsMovement };
enum class BonusOrientationMethod { None, TowardsGravity, TowardsGroundSlopeAndGravity };

// Tells the body's motor how to turn and move, on the ground, in the air and in water, and notices when it swims.
class CharacterControl : public host::Component, public host::MotorController {
public:
    void Describe(host::Fields& field) override;

    void SetInputs(const PlayerCharacterInputs& inputs);
    void SetInputs(const AICharacterInputs& inputs);
    void TransitionToState(CharacterState newState);
    // A push at the end of the next step. It is ignored in water and on a ladder.
    void AddVelocity(host::Vec3 velocity);

    CharacterState CurrentCharacterState() const { return _state; }

    host::Ref<host::CharacterMotor> Motor;
    host::Ref<host::Transform> MeshRoot;
    host::Ref<host::Transform> CameraFollowPoint;
    std::vector<host::Ref<host::Collider>> IgnoredColliders;
    host::Vec3 Gravity{0, -30, 0};

    // On the ground.
    float MaxStableMoveSpeed = 10;
    float StableMovementSharpness = 15;
    float OrientationSharpness = 10;
    Game::BonusOrientationMethod BonusOrientationMethod = Game::BonusOrientationMethod::None;
    float BonusOrientationSharpness = 10;
    float CrouchedCapsuleHeight = 1;

    // In the air.
    float MaxAirMoveSpeed = 4.5f;
    float AirAccelerationSpeed = 1000;
    float Drag = 0.1f;

    // In water. The body swims while the first point is in it, and holds its breath while the second is.
    host::Ref<host::Transform> SwimmingReferencePoint;
    host::Ref<host::Transform> DiveReferencePoint;
    host::LayerMask WaterLayer;
    float SwimmingSpeed = 4;
    float SwimmingMovementSharpness = 3;

    // What Climbing anchors the body to.
    host::Ref<Ladder> activeLadder;

private:
    enum class ClimbingPhase { Anchoring, Climbing, DeAnchoring };

    struct Climb {
        ClimbingPhase phase = ClimbingPhase::Anchoring;
        host::Quat rotationBefore;
        host::Vec3 targetPosition;
        host::Quat targetRotation;
    };

    void OnCreate() override;
    void OnFrame() override;

    void UpdateRotation(host::Quat& rotation, float seconds) override;
    void UpdateVelocity(host::Vec3& velocity, float seconds) override;
    void BeforeCharacterUpdate(float seconds) override;
    void PostGroundingUpdate(float seconds) override;
    void AfterCharacterUpdate(float seconds) override;
    bool IsColliderValidForCollisions(host::Collider& collider) override;

    void StartSwimming(host::Collider& water);
    void StopSwimming();
    void StartClimbing();
    void LetGoAtTheLaddersEnds();

    void StandUpright(host::Quat& rotation, float seconds);
    void Swim(host::Vec3& velocity, float seconds);
    void Walk(host::Vec3& velocity, float seconds) const;
    void Fall(host::Vec3& velocity, float seconds) const;
    void JumpIfAsked(host::Vec3& velocity, float seconds);
    bool CanJumpOffTheGround() const;
    void CountJumpGrace(float seconds);
    void PlayJumpSound() const;

    void Crouch();
    void StandUpIfThereIsRoom();
    void OnGroundingChanged(bool hasLanded);
    void ShowSpeed(float limit) const;

    host::Ref<Player> _player;
    host::Ref<Character> _character;
    host::Ref<CharacterAnimator> _animator;

    OrientationMethod _orientationMethod = OrientationMethod::TowardsMovement;
    bool _jumpAllowedWhenSliding = false;
    float _jumpUpSpeed = 11;
    float _jumpScalableForwardSpeed = 0;
    // A jump counts if it is pressed this long before landing, or this long after leaving the ground.
    float _jumpPreGroundingGraceTime = 0.5f;
    float _jumpPostGroundingGraceTime = 0.5f;

    CharacterState _state = CharacterState::Default;
    host::Vec3 _moveInputVector;
    host::Vec3 _lookInputVector;
    host::Vec3 _internalVelocityAdd;
    host::Ref<host::Collider> _waterZone;
    Climb _climb;

    bool _jumpInputIsHeld = false;
    bool _jumpRequested = false;
    bool _jumpConsumed = false;
    bool _jumpedThisFrame = false;
    float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    float _timeSinceLastAbleToJump = 0;
    float _jumpUpSpeedMultiple = 1;

    bool _crouchInputIsHeld = false;
    bool _shouldBeCrouching = false;
    bool _isCrouching = false;
};

}  // namespace Game
