#pragma once

#include "host/nav/Navigation.h"
#include "host/scene/Transform.h"

namespace host {

// Walks its object over the navigation mesh to a destination, around obstacles and other enabled agents, with its feet
// on the real ground. It leaves the object alone while it has nowhere to go, and forgets its path when it is disabled.
class PathAgent : public Component {
public:
    void Describe(Fields& field) override;  // The public fields.

    // The agent heads for the nearest point of the mesh, and gets as close to it as it can.
    void SetDestination(Vec3 destination);
    bool IsPathPending() const { return _progress == Progress::Planning; }
    bool HasPath() const { return _progress == Progress::Walking; }
    // Infinite while the path is pending, and 0 with no path.
    float RemainingDistance() const;
    Vec3 Velocity() const { return _velocity; }
    bool IsOnMesh();

    float speed = 3.5f;
    float acceleration = 12;
    float turnSpeed = 360;  // Degrees a second.
    float stoppingDistance = 0;
    float radius = 0.5f;
    // Read when the agent steps onto the mesh.
    std::vector<std::string> areas{Navigation::kWalkable};

private:
    friend class Crowd;

    enum class Progress { Idle, Planning, Walking };
    static constexpr int kNoSlot = -1;

    int ExecutionOrder() const override { return kHostOrder; }
    void OnEnable() override;
    void OnDisable() override;

    void Halt();
    void Show(float blend);

    Progress _progress = Progress::Idle;
    Vec3 _destination;
    // How far to the sides of the straight way the search for a path reaches.
    float _detour = 0;
    float _remainingDistance = 0;
    float _secondsNearGoal = 0;
    float _heldUpSeconds = 0;
    Vec3 _velocity;

    int _slot = kNoSlot;
    // The last two places that the crowd worked out, and what the transform was left with.
    Vec3 _lastPosition;
    Vec3 _position;
    Vec3 _shownPosition;
};

}  // namespace host
