/*
 * Holds an agent's destination and progress and moves its transform, while Crowd plans, steers and
 * calls Halt and Show.
 */
#include "host/nav/PathAgent.h"

#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/nav/Crowd.h"
#include "host/scene/RunningList.h"

namespace host {

void PathAgent::Describe(Fields& field) {
    field("speed", speed);
    field("acceleration", acceleration);
    field("turnSpeed", turnSpeed);
    field("stoppingDistance", stoppingDistance);
    field("radius", radius);
    field.Check(radius > 0, "radius", "must be above 0");
    field("areas", areas);
}

void PathAgent::SetDestination(Vec3 destination) {
    if (!IsRunning()) return Log::Warning("{}: a disabled agent cannot be given a destination", Label());
    _destination = destination;
    _detour = 0;
    // Crowd::Update does the planning, so a bad destination shows only later, as a path that ends.
    _progress = Progress::Planning;
}

float PathAgent::RemainingDistance() const {
    return IsPathPending() ? std::numeric_limits<float>::infinity() : _remainingDistance;
}

bool PathAgent::IsOnMesh() {
    return IsRunning() && Crowd::Get().Admit(*this);
}

void PathAgent::OnEnable() {
    RunningList<PathAgent>::Get().Add(*this);
}

void PathAgent::OnDisable() {
    RunningList<PathAgent>::Get().Remove(*this);
    Crowd::Get().Dismiss(*this);
    // Comes after Dismiss, which puts a walking agent back to Planning.
    Halt();
}

void PathAgent::Halt() {
    _progress = Progress::Idle;
    _remainingDistance = 0;
    _heldUpSeconds = 0;
    _velocity = {};
}

void PathAgent::Show(float blend) {
    Transform& transform = GetTransform();
    transform.SetPosition(_lastPosition + (_position - _lastPosition) * blend);
    // Read back from the transform, so that Admit's exact comparison is not upset by rounding.
    _shownPosition = transform.LocalPosition();

    if (!HasPath() || IsZero(_velocity)) return;
    const float heading = transform.EulerAngles().y;
    // A heading of 0 faces along z, so a velocity of (1, 0, 0) asks for 90 degrees. At a turnSpeed
    // of 360, a frame of 0.016 s turns at most 5.76 of them.
    const float turn = DeltaAngle(heading, glm::degrees(std::atan2(_velocity.x, _velocity.z)));
    transform.SetEulerAngles({0, heading + MoveTowards(0, turn, turnSpeed * Time::Delta()), 0});
}

}  // namespace host
