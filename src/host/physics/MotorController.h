#pragma once

#include "host/physics/Shape.h"

namespace host {

// What a motor has under its feet.
struct Grounding {
    bool foundAnyGround = false;
    // The ground can be stood on: it is not too steep, and no ledge that the body has all but left.
    bool isStable = false;
    Vec3 normal = kUp;
    Vec3 point;
};

// Decides where a CharacterMotor wants to go. In each physics step the motor calls BeforeCharacterUpdate,
// UpdateRotation and UpdateVelocity, then moves and finds its ground, then calls PostGroundingUpdate and
// AfterCharacterUpdate.
class MotorController {
public:
    virtual void UpdateRotation(Quat& /*rotation*/, float /*seconds*/) {}
    virtual void UpdateVelocity(Vec3& /*velocity*/, float /*seconds*/) {}
    virtual void BeforeCharacterUpdate(float /*seconds*/) {}
    // Only while the motor solves grounding.
    virtual void PostGroundingUpdate(float /*seconds*/) {}
    virtual void AfterCharacterUpdate(float /*seconds*/) {}
    // The body passes through a collider for which this is false.
    virtual bool IsColliderValidForCollisions(Collider&) { return true; }
    virtual void OnGroundHit(const Hit&) {}
    virtual void OnMovementHit(const Hit&) {}
    // May overrule whether the surface that was hit can be stood on.
    virtual void ProcessHitStabilityReport(const Hit&, bool& /*isStable*/) {}
    // The body was found inside this collider and pushed out.
    virtual void OnDiscreteCollisionDetected(Collider&) {}

protected:
    ~MotorController() = default;
};

}  // namespace host
