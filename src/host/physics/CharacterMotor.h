#pragma once

#include "host/physics/CapsuleCollider.h"
#include "host/physics/MotorController.h"
#include "host/physics/Physics.h"

namespace host {

// Walks an upright capsule through the world as its controller asks. It gives its object a CapsuleCollider, which stays
// and sets off triggers while the motor is disabled.
//
// While it is running and has a controller, it alone places its object: whatever else is written to the transform is
// undone, so use SetPosition. When it is enabled it starts from rest wherever the object is.
class CharacterMotor : public Component {
public:
    void Describe(Fields& field) override;  // radius, height, centerHeight, maxSlope, maxStepHeight

    // The motor stops calling the controller when that is destroyed.
    template <class Controller>
    void SetController(Controller& controller) {
        _controller = &controller;
        _controllerOwner = controller;
    }

    // As of the latest physics step; between steps the transform is a little behind.
    Vec3 Position() const { return IsInCharge() ? _pose.position : GetTransform().Position(); }
    Quat Rotation() const { return IsInCharge() ? _pose.rotation : GetTransform().Rotation(); }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    // These place the body at once, with no sweep and no interpolation.
    void SetPosition(Vec3 position);
    void SetPose(Vec3 position, Quat rotation);
    // For the controller's callbacks: moves the body within this step, with no sweep.
    void Shift(Vec3 offset) { _pose.position += offset; }
    // The body's own velocity, without that of what it stands on.
    Vec3 BaseVelocity() const { return _velocity; }

    const Grounding& Ground() const { return _ground; }
    const Grounding& LastGround() const { return _lastGround; }
    // Keeps the body from being held to the ground, as a jump needs.
    void ForceUnground(float seconds = 0.1f);
    void SetGroundSolving(bool solves) { _solvesGround = solves; }
    void SetCollisionSolving(bool solves) { _solvesCollisions = solves; }
    // The direction on a surface that has the same heading, seen from above.
    Vec3 DirectionAlongSurface(Vec3 direction, Vec3 normal) const;

    // The body that it stands on and moves with, and how that has turned since the last frame.
    Ref<RigidBody> GroundBody() const { return _groundBody; }
    Quat GroundBodyTurn() const { return _groundBodyTurn; }

    float Radius() const { return _radius; }
    void SetCapsule(float radius, float height, float centerHeight);
    LayerMask CollidableLayers() const { return LayerMask::MetBy(GetObject().GetLayer()); }
    // The colliders that the capsule overlaps, other than the body's own.
    std::span<Collider*> Overlap(std::span<Collider*> found, LayerMask layers, Triggers triggers);
    bool IsStoppedBy(Collider& collider);

    float maxSlope = 60;
    float maxStepHeight = 0.5f;

private:
    friend class CapsuleMover;
    friend class Physics;

    int ExecutionOrder() const override { return kHostOrder; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool IsInCharge() const { return _hasPose && _controllerOwner && IsRunning(); }
    Capsule CapsuleAt(Vec3 position) const;

    void BeginStep();
    void Step();
    void RideGroundBody();
    void Move();
    void StandOn(Ref<RigidBody> body);
    void Show(float blend);

    float _radius = 0.5f;
    float _height = 2;
    float _centerHeight = 1;

    MotorController* _controller = nullptr;
    Ref<Object> _controllerOwner;
    Ref<CapsuleCollider> _collider;
    bool _solvesGround = true;
    bool _solvesCollisions = true;

    SteppedPose _pose;
    bool _hasPose = false;  // From the first step after it was enabled.
    Vec3 _velocity;
    Grounding _ground;
    Grounding _lastGround;
    float _ungroundedSeconds = 0;

    Ref<RigidBody> _groundBody;
    Vec3 _groundBodyPosition;
    Quat _groundBodyRotation;
    Quat _groundBodyShownRotation;
    Quat _groundBodyTurn;
};

}  // namespace host
