/*
 * Keeps the simulated pose and the scene's transform in agreement. Show writes the pose to the
 * transform and remembers the local values it left there; TakeOverPlacement treats any difference
 * from them as a placement from outside and adopts it. In a step, BeginStep readies the pose,
 * ApplyForces changes the velocities, and FinishStep receives the result and counts the time at
 * rest. Changes to the locks, the colliders or the placement wake the body.
 */
#include "host/physics/RigidBody.h"

#include "host/core/Time.h"
#include "host/physics/CharacterMotor.h"
#include "host/physics/ColliderIndex.h"
#include "host/scene/RunningList.h"

namespace host {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kFastestSpin = 7;
constexpr float kLeastInertia = 1e-3f;
constexpr float kRestingSpeed = 0.02f;
constexpr float kSecondsToSleep = 0.5f;
// How far a flying trigger sinks into what it meets, so that the two surely touch.
constexpr float kTriggerBite = 0.005f;

}  // namespace

void RigidBody::Describe(Fields& field) {
    field("isKinematic", _isKinematic);
    field("useGravity", useGravity);
    field("drag", drag);
    field("angularDrag", angularDrag);
    field("locks", _locks);
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) != isKinematic) Restart();
}

void RigidBody::SetLocks(Flags<Lock> locks) {
    if (std::exchange(_locks, locks) == locks) return;
    // A newly locked axis must not keep its old speed. The body wakes because a lifted lock may
    // let it move again.
    _velocity *= MoveFreedom();
    _angularVelocity *= TurnFreedom();
    WakeUp();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!IsSimulated()) return;
    _velocity = velocity * MoveFreedom();
    if (!IsZero(_velocity)) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!IsSimulated()) return;
    _angularVelocity = ClampLength(angularVelocity * TurnFreedom(), kFastestSpin);
    if (!IsZero(_angularVelocity)) WakeUp();
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    // Inertia reads the colliders' stored shapes, so these have to be current first.
    ColliderIndex::Get().SyncRestless();
    const Transform& transform = GetTransform();
    SetAngularVelocity(_angularVelocity +
                       transform.TransformDirection(transform.InverseTransformDirection(impulse) / Inertia()));
}

void RigidBody::MoveRotation(Quat rotation) {
    if (!IsSimulated()) return GetTransform().SetRotation(rotation);
    // Changes from outside are taken in before the new rotation is stored. Otherwise Show would
    // find them afterwards and turn the pose to the transform's old rotation.
    TakeOverPlacement();
    _pose.rotation = glm::normalize(rotation);
    Show(1);
    WakeUp();
}

bool RigidBody::IsSleeping() const {
    return _restSeconds >= kSecondsToSleep;
}

void RigidBody::OnEnable() {
    _hasMotor = static_cast<bool>(GetComponent<CharacterMotor>());
    RunningList<RigidBody>::Get().Add(*this);
    Restart();
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) collider->Invalidate();
}

void RigidBody::OnDisable() {
    RunningList<RigidBody>::Get().Remove(*this);
    // Ends only because JoinBody is expected to take the collider out of _colliders, as Release
    // does.
    while (!_colliders.empty()) {
        _colliders.back()->Invalidate();
        _colliders.back()->JoinBody(nullptr);
    }
}

void RigidBody::Adopt(Collider& collider) {
    _colliders.push_back(&collider);
    WakeUp();
}

void RigidBody::Release(Collider& collider) {
    std::erase(_colliders, &collider);
    WakeUp();
}

void RigidBody::Restart() {
    _velocity = _angularVelocity = {};
    _pose.CopyFrom(GetTransform());
    _shownPosition = GetTransform().LocalPosition();
    _shownRotation = GetTransform().LocalRotation();
    WakeUp();
}

Vec3 RigidBody::MoveFreedom() const {
    return {!_locks.Has(Lock::MoveX), !_locks.Has(Lock::MoveY), !_locks.Has(Lock::MoveZ)};
}

Vec3 RigidBody::TurnFreedom() const {
    return {!_locks.Has(Lock::TurnX), !_locks.Has(Lock::TurnY), !_locks.Has(Lock::TurnZ)};
}

// That of a box around the solid colliders, in the body's own axes.
Vec3 RigidBody::Inertia() const {
    const Quat toLocal = glm::conjugate(GetTransform().Rotation());
    std::optional<Bounds> box;
    for (Collider* collider : _colliders) {
        if (collider->IsTrigger()) continue;
        Shape shape = collider->_shape;
        shape.center = toLocal * (shape.center - GetTransform().Position());
        shape.rotation = toLocal * shape.rotation;
        if (!box) box = shape.GetBounds();
        box->Enclose(shape.GetBounds());
    }
    if (!box) return Vec3(1);
    const Vec3 squares = box->extents * box->extents;
    // A solid box of mass 1: half sizes of 1, 2 and 3 have squares of 1, 4 and 9, which gives
    // 13/3, 10/3 and 5/3. The lower limit keeps AddTorqueImpulse from dividing by zero.
    return glm::max((squares.x + squares.y + squares.z - squares) / 3.0f, kLeastInertia);
}

void RigidBody::BeginStep() {
    if (!IsSimulated()) return;
    Show(1);
    _pose.BeginStep();
}

void RigidBody::ApplyForces() {
    if (useGravity) _velocity += kGravity * MoveFreedom() * Time::kPhysicsStep;
    // Dividing, unlike multiplying by 1 - drag * step, cannot reverse the velocity however large
    // the drag is.
    _velocity /= 1 + drag * Time::kPhysicsStep;
    _angularVelocity /= 1 + angularDrag * Time::kPhysicsStep;
}

void RigidBody::FinishStep(Vec3 position, Quat rotation) {
    // One solid collider is enough to skip this, since the solver has then dealt with the
    // surfaces.
    if (std::ranges::all_of(_colliders, &Collider::IsTrigger)) StopTriggersAtFirstSurface(position);
    _pose.position = position;
    _pose.rotation = rotation;
    Show(1);

    // Both speeds must stay low for the whole time to sleep; a single faster step starts the count
    // again.
    const bool isResting = glm::length(_velocity) < kRestingSpeed && glm::length(_angularVelocity) < kRestingSpeed;
    _restSeconds = isResting ? _restSeconds + Time::kPhysicsStep : 0;
    if (IsSleeping()) _velocity = _angularVelocity = {};
}

// Cuts the step short where a trigger first meets something new. The body flies on from there unless a handler stops
// it.
void RigidBody::StopTriggersAtFirstSurface(Vec3& destination) const {
    const Vec3 direction = Normalized(destination - _pose.position);
    if (IsZero(direction)) return;
    for (Collider* trigger : _colliders) {
        const Shape& shape = trigger->_shape;
        const auto isNew = [&](Collider& other) { return trigger->Meets(other) && !shape.IsWithin(0, other._shape); };
        // Measured anew for each trigger, because an earlier one may have shortened the way. The
        // nearest surface wins: a head-on hit at 2 ends the step at 2.005.
        const float distance = glm::distance(destination, _pose.position);
        if (const auto hit = ColliderIndex::Get().Sweep(shape.InnerCapsule(), direction, distance, isNew)) {
            destination = _pose.position + direction * hit->distance - hit->normal * kTriggerBite;
        }
    }
}

void RigidBody::TakeOverPlacement() {
    const Transform& transform = GetTransform();
    // Local values are compared, so a parent's movement does not pass for a placement of the body
    // itself.
    if (std::exchange(_shownPosition, transform.LocalPosition()) != transform.LocalPosition()) {
        _pose.PlaceAt(transform.Position());
        WakeUp();
    }
    if (std::exchange(_shownRotation, transform.LocalRotation()) != transform.LocalRotation()) {
        _pose.TurnTo(transform.Rotation());
        WakeUp();
    }
}

void RigidBody::Show(float blend) {
    if (!IsSimulated()) return;
    TakeOverPlacement();
    _pose.Show(GetTransform(), blend);
    // Read back after writing, so that the next comparison finds only what others have changed.
    _shownPosition = GetTransform().LocalPosition();
    _shownRotation = GetTransform().LocalRotation();
}

}  // namespace host
