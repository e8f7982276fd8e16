#pragma once

#include "host/core/Enum.h"
#include "host/physics/Collider.h"
#include "host/physics/SteppedPose.h"

namespace host {

// Moves its object by gravity, impulses and collisions, unless it is kinematic or the object has a CharacterMotor. It
// weighs 1 and is made of the colliders on and below its object.
//
// Setting the object's own position or rotation puts the body there and keeps its velocity. A parent that moves does
// not drag a simulated body along.
class RigidBody : public Component {
public:
    // About the world's axes.
    enum class Lock { MoveX = 1, MoveY = 2, MoveZ = 4, TurnX = 8, TurnY = 16, TurnZ = 32 };
    static constexpr Flags<Lock> kLockAll{Lock::MoveX, Lock::MoveY, Lock::MoveZ, Lock::TurnX, Lock::TurnY, Lock::TurnZ};

    void Describe(Fields& field) override;  // isKinematic, useGravity, drag, angularDrag, locks

    bool IsKinematic() const { return _isKinematic; }
    // Either way the body starts from rest, where its object is.
    void SetKinematic(bool isKinematic);
    bool IsSimulated() const { return IsRunning() && !_isKinematic && !_hasMotor; }
    Flags<Lock> Locks() const { return _locks; }
    void SetLocks(Flags<Lock> locks);

    // A body that is not simulated has no velocity and takes none. Spin is in radians a second about the world's axes.
    Vec3 Velocity() const { return _velocity; }
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);
    void AddImpulse(Vec3 impulse) { SetVelocity(_velocity + impulse); }
    void AddTorqueImpulse(Vec3 impulse);

    // For a physics step: the frames up to the next one show the turn smoothly.
    void MoveRotation(Quat rotation);

    // A body that has come to rest sleeps, at no cost, until something disturbs it.
    bool IsSleeping() const;
    void WakeUp() { _restSeconds = 0; }

    bool useGravity = true;
    float drag = 0;
    float angularDrag = 0.05f;

private:
    friend class CharacterMotor;
    friend class Collider;
    friend class Dynamics;
    friend class Physics;

    int ExecutionOrder() const override { return kHostOrder; }
    void OnEnable() override;
    void OnDisable() override;

    void Adopt(Collider& collider);
    void Release(Collider& collider);
    void Restart();
    // 1 on each axis that is free, 0 on each that is locked.
    Vec3 MoveFreedom() const;
    Vec3 TurnFreedom() const;
    Vec3 Inertia() const;

    void BeginStep();
    void ApplyForces();
    void FinishStep(Vec3 position, Quat rotation);
    void StopTriggersAtFirstSurface(Vec3& destination) const;
    void TakeOverPlacement();
    void Show(float blend);

    bool _isKinematic = false;
    Flags<Lock> _locks;

    bool _hasMotor = false;
    std::vector<Collider*> _colliders;
    SteppedPose _pose;
    Vec3 _velocity;
    Vec3 _angularVelocity;
    float _restSeconds = 0;
    // What the transform was left with. Anything else found there was set by the game.
    Vec3 _shownPosition;
    Quat _shownRotation;
};

}  // namespace host
