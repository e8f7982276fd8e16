/*
 * Turns stored input into the rotation and velocity that a character motor asks for through its
 * callbacks. SetInputs leaves vectors and flags behind, and UpdateRotation and UpdateVelocity read
 * them on later motor steps. The current state decides which rules apply: Default walks, falls and
 * jumps, Swimming moves freely within a water volume, and Climbing leaves rotation and velocity as
 * they are. BeforeCharacterUpdate switches between Default and Swimming, while
 * AfterCharacterUpdate keeps the jump timers and lets a crouched body stand up. State changes go
 * through TransitionToState, which keeps the motor's ground and collision solving in step with the
 * state.
 */
#include "game/player/CharacterControl.h"

#include <array>

#include "game/data/FactorySFX.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingGUI.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/Player.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/player/PlayerStats.h"
#include "game/world/Ladder.h"
#include "host/physics/CharacterMotor.h"
#include "kivro/audio/AudioManager.h"

namespace Game {
namespace {

using namespace host;
using PlayerState = Player::PlayerState;

// Small, because the callers need little from it: the water probe uses the first volume, and the
// check for headroom asks just whether there is any overlap.
constexpr size_t kMostProbedColliders = 8;
constexpr float kCapsuleRadius = 0.5f;
constexpr float kStandingHeight = 2;
// Half height matches the default CrouchedCapsuleHeight of 1 against a standing height of 2. A
// different crouched height needs a different scale here, or mesh and capsule part.
constexpr Vec3 kCrouchedScale{1, 0.5f, 1};
constexpr float kUngroundedSeconds = 0.1f;
// A leap out of the water is this much faster than a jump, so that it reaches a pier.
constexpr float kLeapFactor = 1.75f;
constexpr float kLadderOvershoot = 0.05f;

// A point inside a volume is its own closest point, so no gap means inside. A point exactly on the
// surface counts as inside too.
bool IsInside(Collider& volume, Vec3 point) {
    return IsZero(volume.ClosestPoint(point) - point);
}

}  // namespace

// Private settings go under names without the leading underscore. The string, not the member, is
// the name that is handed on, so renaming a member need not change it.
void CharacterControl::Describe(Fields& field) {
    field("Motor", Motor);
    field("MeshRoot", MeshRoot);
    field("CameraFollowPoint", CameraFollowPoint);
    field("IgnoredColliders", IgnoredColliders);
    field("Gravity", Gravity);

    field("MaxStableMoveSpeed", MaxStableMoveSpeed);
    field("StableMovementSharpness", StableMovementSharpness);
    field("orientationMethod", _orientationMethod);
    field("OrientationSharpness", OrientationSharpness);
    field("BonusOrientationMethod", BonusOrientationMethod);
    field("BonusOrientationSharpness", BonusOrientationSharpness);
    field("CrouchedCapsuleHeight", CrouchedCapsuleHeight);

    field("MaxAirMoveSpeed", MaxAirMoveSpeed);
    field("AirAccelerationSpeed", AirAccelerationSpeed);
    field("Drag", Drag);
    field("jumpAllowedWhenSliding", _jumpAllowedWhenSliding);
    field("jumpUpSpeed", _jumpUpSpeed);
    field("jumpScalableForwardSpeed", _jumpScalableForwardSpeed);
    field("jumpPreGroundingGraceTime", _jumpPreGroundingGraceTime);
    field("jumpPostGroundingGraceTime", _jumpPostGroundingGraceTime);

    field("SwimmingReferencePoint", SwimmingReferencePoint);
    field("DiveReferencePoint", DiveReferencePoint);
    field("WaterLayer", WaterLayer);
    field("SwimmingSpeed", SwimmingSpeed);
    field("SwimmingMovementSharpness", SwimmingMovementSharpness);
}

void CharacterControl::SetInputs(const PlayerCharacterInputs& inputs) {
    // These two flags are kept up to date even on a ladder, because they stand above the return
    // for Climbing. With mobile control, JumpDown stands in for the held button.
    _jumpInputIsHeld = _player->control->useMobileControl() ? inputs.JumpDown : inputs.JumpHeld;
    _crouchInputIsHeld = inputs.CrouchHeld;
    if (_state == CharacterState::Climbing) return;

    // Clamped so that a diagonal is no faster: (1, 1) has a length of about 1.41 and is cut to 1,
    // while a half-pressed stick keeps its 0.5.
    const Vec3 move = ClampLength(Vec3(inputs.MoveAxisRight, 0, inputs.MoveAxisForward), 1);
    Vec3 planarDirection = Normalized(ProjectOnPlane(inputs.CameraRotation * kForward, Motor->Up()));
    // A camera that looks straight down has no level forward direction. Its up direction then
    // points along the heading and takes over.
    if (IsZero(planarDirection)) planarDirection = Normalized(ProjectOnPlane(inputs.CameraRotation * kUp, Motor->Up()));

    // A swimmer goes where the camera looks, which is how one dives.
    const bool swims = _state == CharacterState::Swimming;
    _moveInputVector = (swims ? inputs.CameraRotation : LookRotation(planarDirection, Motor->Up())) * move;
    // When the body faces its movement, no movement gives a zero vector, which UpdateRotation
    // takes to mean that the facing stays as it is.
    _lookInputVector =
        _orientationMethod == OrientationMethod::TowardsCamera ? planarDirection : Normalized(_moveInputVector);

    // In water the request follows the button, so letting go withdraws the leap. On land it stays
    // until a jump uses it or its grace time runs out.
    if (swims) _jumpRequested = inputs.JumpHeld;
    if (inputs.JumpDown) {
        _timeSinceJumpRequested = 0;
        _jumpRequested = true;
    }
    // In water the crouch button means sinking, which Swim reads from the held flag, so the
    // capsule is left alone.
    if (swims) return;
    if (inputs.CrouchDown) {
        Crouch();
    } else if (inputs.CrouchUp) {
        _shouldBeCrouching = false;
    }
}

// The vectors are taken as they come. Walk multiplies by the length of the move vector, so one
// longer than 1 walks faster than MaxStableMoveSpeed.
void CharacterControl::SetInputs(const AICharacterInputs& inputs) {
    _moveInputVector = inputs.MoveVector;
    _lookInputVector = inputs.LookVector;
}

// The state is stored before StartClimbing runs. Entering Climbing again starts the climb afresh,
// since StartClimbing overwrites all of _climb.
void CharacterControl::TransitionToState(CharacterState newState) {
    _state = newState;
    Motor->SetGroundSolving(newState == CharacterState::Default);
    Motor->SetCollisionSolving(newState != CharacterState::Climbing);
    if (newState == CharacterState::Climbing) StartClimbing();
}

void CharacterControl::AddVelocity(Vec3 velocity) {
    if (_state == CharacterState::Default) _internalVelocityAdd += velocity;
}

void CharacterControl::OnCreate() {
    _player = Scene::Find<Player>();
    _character = GetComponent<Character>();
    _animator = GetComponentInChildren<CharacterAnimator>();
    TransitionToState(CharacterState::Default);
    // The motor gets its controller last, so that its callbacks find the references filled and a
    // state set.
    Motor->SetController(*this);
}

void CharacterControl::OnFrame() {
    // In the air, outside water, neither line applies and the animator keeps the last speed it was
    // given. If both apply, the swimming scale is set last and wins.
    if (Motor->Ground().isStable) ShowSpeed(MaxStableMoveSpeed);
    if (_state == CharacterState::Swimming) ShowSpeed(SwimmingSpeed);
}

void CharacterControl::UpdateRotation(Quat& rotation, float seconds) {
    if (_state == CharacterState::Climbing) return;
    if (!IsZero(_lookInputVector) && OrientationSharpness > 0) {
        const Vec3 forward = Slerp(Motor->Forward(), _lookInputVector, Smoothing(OrientationSharpness, seconds));
        rotation = LookRotation(forward, Motor->Up());
    }
    // Has to follow the turn, because LookRotation builds the rotation on the motor's present up
    // direction and would undo the leaning.
    StandUpright(rotation, seconds);
}

void CharacterControl::UpdateVelocity(Vec3& velocity, float seconds) {
    if (_state == CharacterState::Swimming) Swim(velocity, seconds);
    if (_state != CharacterState::Default) return;

    Motor->Ground().isStable ? Walk(velocity, seconds) : Fall(velocity, seconds);
    // The jump comes after Walk or Fall so that neither bends it along the ground nor smooths it
    // away. Stored pushes come last for the same reason, and the exchange empties the store so
    // that each push counts once.
    JumpIfAsked(velocity, seconds);
    velocity += std::exchange(_internalVelocityAdd, {});
}

void CharacterControl::BeforeCharacterUpdate(float) {
    std::array<Collider*, kMostProbedColliders> buffer;
    const auto volumes = Motor->Overlap(buffer, WaterLayer, Triggers::Include);
    if (volumes.empty()) return;
    Collider& water = *volumes.front();

    const bool isAfloat = IsInside(water, SwimmingReferencePoint->Position());
    // Swimming starts from Default alone, so a climber whose ladder stands in water goes on
    // climbing.
    if (isAfloat && _state == CharacterState::Default) StartSwimming(water);
    if (!isAfloat && _state == CharacterState::Swimming) StopSwimming();

    if (!_character->isPlayer) return;
    // This runs on each step that touches water, not just on a change, so StartDive and StopDive
    // must bear being called repeatedly.
    IsInside(water, DiveReferencePoint->Position()) ? _player->stats->StartDive() : _player->stats->StopDive();
}

void CharacterControl::PostGroundingUpdate(float) {
    if (Motor->Ground().isStable != Motor->LastGround().isStable) OnGroundingChanged(Motor->Ground().isStable);
}

void CharacterControl::AfterCharacterUpdate(float seconds) {
    if (_state == CharacterState::Climbing) LetGoAtTheLaddersEnds();
    if (_state != CharacterState::Default) return;
    CountJumpGrace(seconds);
    // Letting go of crouch only clears the wish to crouch. The attempt to stand is repeated here
    // on each step until there is room.
    if (_isCrouching && !_shouldBeCrouching) StandUpIfThereIsRoom();
}

bool CharacterControl::IsColliderValidForCollisions(Collider& collider) {
    return std::ranges::count(IgnoredColliders, Ref<Collider>(collider)) == 0;
}

void CharacterControl::StartSwimming(Collider& water) {
    if (_character->isPlayer) _player->SetPlayerState(PlayerState::Swimming);
    TransitionToState(CharacterState::Swimming);
    // Swim needs the volume later to tell whether the next step would leave it.
    _waterZone = water;
    _animator->CancelCast();
    // A body can fall into water in the middle of a jump, so the jump animation is ended before
    // the swimming one is chosen.
    _animator->PlayJump(false);
    _animator->SetState(CharacterAnimator::kSwimming);
}

void CharacterControl::StopSwimming() {
    TransitionToState(CharacterState::Default);
    if (!_character->isPlayer) return;
    _player->SetPlayerState(PlayerState::Default);
    _player->stats->StopDive();
}

// activeLadder has to be set before the change to Climbing, because the targets are worked out
// once, here.
void CharacterControl::StartClimbing() {
    _climb = {.rotationBefore = Motor->Rotation()};
    if (!activeLadder) return;
    float beyondTheEnds = 0;
    _climb.targetPosition = activeLadder->ClosestPointOnLadderSegment(Motor->Position(), beyondTheEnds);
    _climb.targetRotation = activeLadder->GetTransform().Rotation();
}

void CharacterControl::LetGoAtTheLaddersEnds() {
    if (_climb.phase != ClimbingPhase::Climbing || !activeLadder) return;
    float beyondTheEnds = 0;
    activeLadder->ClosestPointOnLadderSegment(Motor->Position(), beyondTheEnds);
    if (std::abs(beyondTheEnds) <= kLadderOvershoot) return;

    const Transform& release = beyondTheEnds > 0 ? *activeLadder->TopReleasePoint : *activeLadder->BottomReleasePoint;
    _climb.phase = ClimbingPhase::DeAnchoring;
    _climb.targetPosition = release.Position();
    _climb.targetRotation = release.Rotation();
}

void CharacterControl::StandUpright(Quat& rotation, float seconds) {
    using enum Game::BonusOrientationMethod;
    // Without stable ground the slope method falls back to standing against gravity, so a body in
    // the air does not lean to a slope that it has left.
    const bool followsSlope = BonusOrientationMethod == TowardsGroundSlopeAndGravity && Motor->Ground().isStable;
    const Vec3 goal = followsSlope                     ? Motor->Ground().normal
                      : BonusOrientationMethod == None ? kUp
                                                       : -Normalized(Gravity);

    const Vec3 up = rotation * kUp;
    const Vec3 newUp = Slerp(up, goal, Smoothing(BonusOrientationSharpness, seconds));
    // Multiplying from the left tilts the whole rotation by the small step from the old up to the
    // new, instead of building a new heading.
    rotation = FromToRotation(up, newUp) * rotation;
    // Leaning about the middle of the capsule's round foot keeps it on the ground.
    if (followsSlope) Motor->Shift((up - rotation * kUp) * Motor->Radius());
}

void CharacterControl::Swim(Vec3& velocity, float seconds) {
    const Vec3 up = Motor->Up();
    // Jump alone gives 1, crouch alone -1, and both together cancel out.
    const auto vertical = static_cast<float>(_jumpInputIsHeld - _crouchInputIsHeld);
    // Normalizing after the sum keeps a slanting course at SwimmingSpeed. It also means that a
    // half-pressed stick swims at full speed, unlike walking.
    const Vec3 target = Normalized(_moveInputVector + up * vertical) * SwimmingSpeed;
    Vec3 smoothed = Lerp(velocity, target, Smoothing(SwimmingMovementSharpness, seconds));

    // Nothing but a leap takes a swimmer up through the surface.
    const Vec3 predicted = SwimmingReferencePoint->Position() + smoothed * seconds;
    if (_waterZone && !IsInside(*_waterZone, predicted)) {
        // The line from the closest point in the water to the predicted one points out of the
        // volume. Taking that part out of the velocity lets the swimmer slide along the boundary
        // instead of stopping. It can't be zero here, since the predicted point was found to be
        // outside.
        smoothed = ProjectOnPlane(smoothed, Normalized(predicted - _waterZone->ClosestPoint(predicted)));
        // Tested inside this branch, so that a jump button held deep under water rises through the
        // vertical input and leaps just where the next step would leave the volume.
        if (_jumpRequested) {
            _animator->PlayJump(true);
            PlayJumpSound();
            // With the defaults the upward part is 11 * 1.75 = 19.25 before the present vertical
            // speed is subtracted.
            smoothed += up * _jumpUpSpeed * kLeapFactor - ProjectOnAxis(velocity, up);
        }
    }
    velocity = smoothed;
}

void CharacterControl::Walk(Vec3& velocity, float seconds) const {
    const Vec3 normal = Motor->Ground().normal;
    // Bends the speed that the body already has along the surface without changing its amount, so
    // that a change of slope neither brakes nor speeds it up.
    velocity = Motor->DirectionAlongSurface(velocity, normal) * glm::length(velocity);
    // The double cross product lays the input along the slope while keeping its compass heading.
    // The target then takes its speed from the input's own length, so uphill is as fast as level
    // ground: an input of 0.5 aims for 5 at the default speed of 10.
    const Vec3 heading = Normalized(glm::cross(normal, glm::cross(_moveInputVector, Motor->Up())));
    const Vec3 target = heading * glm::length(_moveInputVector) * MaxStableMoveSpeed;
    velocity = Lerp(velocity, target, Smoothing(StableMovementSharpness, seconds));
}

void CharacterControl::Fall(Vec3& velocity, float seconds) const {
    const Vec3 up = Motor->Up();
    if (!IsZero(_moveInputVector)) {
        const Vec3 level = ProjectOnPlane(velocity, up);
        // The clamp holds the level speed, not the added part. In a step of 0.02 seconds the
        // default acceleration offers 20, so steering from rest reaches the limit of 4.5 at once.
        // A body already moving at 10 that steers the same way gets -5.5 and slows to 4.5, while
        // one that does not steer keeps its speed apart from drag.
        Vec3 added = ClampLength(level + _moveInputVector * AirAccelerationSpeed * seconds, MaxAirMoveSpeed) - level;
        // Steering in the air must not push the body up a slope that is too steep to walk.
        if (Motor->Ground().foundAnyGround && glm::dot(velocity + added, added) > 0) {
            // The inner cross products give the level direction in which the slope faces. Removing
            // that part leaves steering along the slope but none into it.
            added = ProjectOnPlane(added, Normalized(glm::cross(glm::cross(up, Motor->Ground().normal), up)));
        }
        velocity += added;
    }
    // Dividing, rather than subtracting a share, keeps drag from reversing the motion in a long
    // step. With the default gravity and drag, falling speed levels out at 30 / 0.1 = 300.
    velocity = (velocity + Gravity * seconds) / (1 + Drag * seconds);
}

void CharacterControl::JumpIfAsked(Vec3& velocity, float seconds) {
    // Cleared on each step, because CountJumpGrace asks later in the step whether this one began a
    // jump.
    _jumpedThisFrame = false;
    _timeSinceJumpRequested += seconds;
    if (!_jumpRequested || _jumpConsumed) return;
    // Shortly after walking off an edge a jump still counts, while _jumpConsumed above stops a
    // second one in the same flight.
    if (!CanJumpOffTheGround() && _timeSinceLastAbleToJump > _jumpPostGroundingGraceTime) return;

    const Grounding& ground = Motor->Ground();
    // On ground too steep to stand on, the jump pushes off along the slope's normal, away from it.
    const Vec3 direction = ground.foundAnyGround && !ground.isStable ? ground.normal : Motor->Up();
    Motor->ForceUnground(kUngroundedSeconds);
    // Taking out the present vertical speed makes a jump from level ground equally strong in any
    // case: a body falling at 4 within the grace time still leaves at 11, not 7.
    velocity += direction * _jumpUpSpeed * _jumpUpSpeedMultiple - ProjectOnAxis(velocity, Motor->Up());
    velocity += _moveInputVector * _jumpScalableForwardSpeed;
    _jumpRequested = false;
    _jumpConsumed = _jumpedThisFrame = true;
    PlayJumpSound();
}

bool CharacterControl::CanJumpOffTheGround() const {
    return _jumpAllowedWhenSliding ? Motor->Ground().foundAnyGround : Motor->Ground().isStable;
}

void CharacterControl::CountJumpGrace(float seconds) {
    if (_timeSinceJumpRequested > _jumpPreGroundingGraceTime) _jumpRequested = false;
    if (CanJumpOffTheGround()) {
        // On the step of the jump itself the motor may still report the ground it left. Releasing
        // _jumpConsumed then would allow another jump in the air.
        if (!_jumpedThisFrame) _jumpConsumed = false;
        _timeSinceLastAbleToJump = 0;
    } else {
        _timeSinceLastAbleToJump += seconds;
    }
}

void CharacterControl::PlayJumpSound() const {
    Kivro::AudioManager::Play(FactorySFX::jump(), false, GetTransform());
}

void CharacterControl::Crouch() {
    // Set before the early return, so that pressing crouch again under a low ceiling withdraws a
    // wish to stand that is still waiting for room.
    _shouldBeCrouching = true;
    if (std::exchange(_isCrouching, true)) return;
    // The centre sits at half the height, so the capsule shrinks from the top and the feet stay
    // where they are.
    Motor->SetCapsule(kCapsuleRadius, CrouchedCapsuleHeight, CrouchedCapsuleHeight / 2);
    MeshRoot->SetLocalScale(kCrouchedScale);
}

void CharacterControl::StandUpIfThereIsRoom() {
    // The capsule has to be full size while it is probed, since the overlap test uses the motor's
    // own shape. If something is in the way it shrinks back at once, and the mesh changes just on
    // success, so a failed attempt is not seen.
    Motor->SetCapsule(kCapsuleRadius, kStandingHeight, kStandingHeight / 2);
    std::array<Collider*, kMostProbedColliders> buffer;
    if (Motor->Overlap(buffer, Motor->CollidableLayers(), Triggers::Ignore).empty()) {
        MeshRoot->SetLocalScale(Vec3(1));
        _isCrouching = false;
    } else {
        Motor->SetCapsule(kCapsuleRadius, CrouchedCapsuleHeight, CrouchedCapsuleHeight / 2);
    }
}

void CharacterControl::OnGroundingChanged(bool hasLanded) {
    // With a fish in its hands the body shows no jump, but one that began without the fish must still end.
    if (hasLanded || _player->state != PlayerState::HoldingFish) _animator->PlayJump(!hasLanded);
    if (_player->state != PlayerState::Fishing) return;
    // The cast button is hidden on leaving the ground, and comes back on landing unless fishing is
    // already under way.
    _player->playerGUI->fishingGUI()->ShowCastButton(hasLanded && !_player->fishing->isFishing());
}

void CharacterControl::ShowSpeed(float limit) const {
    const float forwardSpeed = glm::dot(Motor->BaseVelocity(), Motor->Forward());
    // Maps the speed along the body's facing onto -1 to 1, with 0 for standing still: at a limit
    // of 10, a speed of 5 gives 0.75 and then 0.5. Backward motion is negative, and sideways
    // motion does not count.
    _animator->SetVelocity(2 * InverseLerp(-limit, limit, forwardSpeed) - 1);
}

}  // namespace Game
