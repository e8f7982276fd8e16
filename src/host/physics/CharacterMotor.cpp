/*
 * Moves a capsule in physics steps, with the controller choosing its rotation and velocity.
 * BeginStep must come before Step, since it settles the pose that the step starts from. Step
 * carries the body along with its ground, asks the controller, and lets Move turn the answers into
 * a new pose through a CapsuleMover. While the motor is in charge, the transform is written from
 * _pose. What StandOn notes after one move is what RideGroundBody compares with in the next step.
 */
#include "host/physics/CharacterMotor.h"

#include "host/core/Time.h"
#include "host/physics/CapsuleMover.h"
#include "host/scene/RunningList.h"

namespace host {

void CharacterMotor::Describe(Fields& field) {
    field("radius", _radius);
    field.Check(_radius > 0, "radius", "must be above 0");
    field("height", _height);
    field("centerHeight", _centerHeight);
    field("maxSlope", maxSlope);
    field.Check(maxSlope >= 0 && maxSlope < 90, "maxSlope", "must be from 0 to below 90");
    field("maxStepHeight", maxStepHeight);
}

void CharacterMotor::SetPosition(Vec3 position) {
    SetPose(position, Rotation());
}

void CharacterMotor::SetPose(Vec3 position, Quat rotation) {
    _pose.PlaceAt(position);
    _pose.TurnTo(rotation);
    _hasPose = true;
    GetTransform().SetPose(position, rotation);
    // The ground body is forgotten, or the next step would carry the body along with something it
    // has just left.
    StandOn(nullptr);
}

void CharacterMotor::ForceUnground(float seconds) {
    // Never less than one step, so that even a call with 0 keeps the next Move from settling on
    // the ground.
    _ungroundedSeconds = std::max(seconds, Time::kPhysicsStep);
}

Vec3 CharacterMotor::DirectionAlongSurface(Vec3 direction, Vec3 normal) const {
    // The inner product points sideways, and the outer one turns that back to forward within the
    // surface. With up at (0, 1, 0), direction (1, 0, 0) and normal (-0.6, 0.8, 0) give (0.8, 0.6,
    // 0), which climbs the slope.
    return Normalized(glm::cross(normal, glm::cross(direction, Up())));
}

void CharacterMotor::SetCapsule(float radius, float height, float centerHeight) {
    _radius = radius;
    _height = height;
    _centerHeight = centerHeight;
    if (_collider) _collider->Resize(radius, height, kUp * centerHeight);
}

std::span<Collider*> CharacterMotor::Overlap(std::span<Collider*> found, LayerMask layers, Triggers triggers) {
    return Physics::OverlapCapsule(CapsuleAt(Position()), found, layers, triggers, GetTransform());
}

bool CharacterMotor::IsStoppedBy(Collider& collider) {
    // _controller is a bare pointer, so it may be followed only while _controllerOwner still
    // holds.
    return _collider->Blocks(collider) && !collider.GetTransform().IsWithin(GetTransform()) &&
           (!_controllerOwner || _controller->IsColliderValidForCollisions(collider));
}

void CharacterMotor::OnCreate() {
    _collider = GetObject().GetOrAddComponent<CapsuleCollider>();
    _collider->_motor = this;
    SetCapsule(_radius, _height, _centerHeight);
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->_hasMotor = true;
}

void CharacterMotor::OnEnable() {
    RunningList<CharacterMotor>::Get().Add(*this);
    _hasPose = false;
}

void CharacterMotor::OnDisable() {
    RunningList<CharacterMotor>::Get().Remove(*this);
    _velocity = {};
    StandOn(nullptr);
}

void CharacterMotor::OnFrame() {
    if (!_groundBody) return;
    const Quat rotation = _groundBody->GetTransform().Rotation();
    _groundBodyTurn = rotation * glm::conjugate(std::exchange(_groundBodyShownRotation, rotation));
}

Capsule CharacterMotor::CapsuleAt(Vec3 position) const {
    const Point up = Up();
    const Point center = Point(position) + up * double{_centerHeight};
    // Height 2, radius 0.5 and centerHeight 1 put the ends of the segment 0.5 and 1.5 above the
    // position. A height below two radii leaves a sphere.
    const Point half = up * std::max(_height / 2.0 - _radius, 0.0);
    return {center - half, center + half, _radius};
}

void CharacterMotor::BeginStep() {
    // Until the motor is in charge the transform decides; afterwards the pose does, and Show(1)
    // writes it over the transform.
    if (!IsInCharge()) _pose.CopyFrom(GetTransform());
    _hasPose = true;
    _pose.BeginStep();
    Show(1);
}

void CharacterMotor::Step() {
    constexpr float kSeconds = Time::kPhysicsStep;
    // Any callback may disable the motor or destroy the controller.
    if (IsInCharge()) RideGroundBody();
    if (IsInCharge()) _controller->BeforeCharacterUpdate(kSeconds);
    if (IsInCharge()) _controller->UpdateRotation(_pose.rotation, kSeconds);
    _pose.rotation = glm::normalize(_pose.rotation);
    if (IsInCharge()) _controller->UpdateVelocity(_velocity, kSeconds);
    if (IsInCharge()) Move();
    if (IsInCharge() && _solvesGround) _controller->PostGroundingUpdate(kSeconds);
    if (IsInCharge()) _controller->AfterCharacterUpdate(kSeconds);
}

void CharacterMotor::RideGroundBody() {
    if (!_groundBody) return;
    const Transform& platform = _groundBody->GetTransform();
    if (platform.Position() == _groundBodyPosition && platform.Rotation() == _groundBodyRotation) return;
    const Quat turn = platform.Rotation() * glm::conjugate(_groundBodyRotation);
    _pose.position = platform.Position() + turn * (_pose.position - _groundBodyPosition);
    // Only the heading follows the platform. Flattening the turned forward direction keeps a
    // tilting platform from tipping the body.
    _pose.rotation = LookRotation(ProjectOnPlane(turn * Forward(), Up()), Up());
    Show(1);
}

void CharacterMotor::Move() {
    // Comparing with half a step absorbs the rounding left by repeated subtraction. A hold of one
    // step skips this move, counts down to 0 and lets the next one stand.
    const bool mayStand = _solvesGround && _ungroundedSeconds < Time::kPhysicsStep / 2;
    _ungroundedSeconds = std::max(_ungroundedSeconds - Time::kPhysicsStep, 0.0f);

    CapsuleMover mover(*this, mayStand);
    if (_solvesCollisions) {
        mover.LeaveOverlaps();
        mover.Slide(Time::kPhysicsStep);
    } else {
        mover.position += mover.velocity * Time::kPhysicsStep;
    }
    const Collider* floor = mayStand ? mover.Settle() : nullptr;

    _pose.position = mover.position;
    _velocity = mover.velocity;
    _lastGround = std::exchange(_ground, mover.ground);
    StandOn(floor ? floor->Body() : nullptr);
    Show(1);
}

void CharacterMotor::StandOn(Ref<RigidBody> body) {
    const bool isNew = std::exchange(_groundBody, body) != body;
    if (isNew || !body) _groundBodyTurn = {};
    if (!body) return;
    _groundBodyPosition = body->GetTransform().Position();
    _groundBodyRotation = body->GetTransform().Rotation();
    // OnFrame moves this one on at its own pace. Resetting it at every step would lose turns that
    // no frame has reported yet.
    if (isNew) _groundBodyShownRotation = _groundBodyRotation;
}

void CharacterMotor::Show(float blend) {
    if (IsInCharge()) _pose.Show(GetTransform(), blend);
}

}  // namespace host
