#pragma once

#include "host/physics/MotorController.h"

namespace host {

class CharacterMotor;

// One step of a motor's way through the world: out of what it overlaps, along what it meets, and down onto the ground.
// It is a plain value, so a move can be tried on a copy and thrown away.
class CapsuleMover {
public:
    CapsuleMover(CharacterMotor& motor, bool mayStand);

    void LeaveOverlaps();
    void Slide(float seconds);
    // Finds the ground and, if it is stable, puts the capsule on it and answers with its collider.
    Collider* Settle();

    Vec3 position;
    Vec3 velocity;
    Grounding ground;

private:
    class Walls;

    // Moves up to the first thing in the way, and answers with it and with the distance that was covered.
    std::optional<Hit> Advance(Vec3 direction, float distance);
    std::optional<Hit> ProbeDown(Vec3 from, float distance) const;
    void Report(const Hit& hit) const;

    void WalkOn(Vec3 normal);
    void WalkAlongWall(Vec3 normal, Walls& walls);
    void GlanceOff(Vec3 normal, Walls& walls);
    bool TryStepUp(const Hit& obstacle, float seconds);

    bool IsGentle(Vec3 normal) const { return glm::dot(normal, _up) >= _leastUprightness; }
    bool IsStable(const Hit& hit, bool verdict) const;
    Grounding Judge(const Hit& hit) const;
    bool IsOverDrop(const Hit& edge) const;
    Vec3 Level(Vec3 vector) const { return vector - _up * glm::dot(vector, _up); }

    CharacterMotor* _motor;
    Vec3 _up;
    float _leastUprightness;
    bool _mayStand;
    // While the capsule walks, the surface that it is on.
    std::optional<Vec3> _floorNormal;
    bool _isTrial = false;
};

}  // namespace host
