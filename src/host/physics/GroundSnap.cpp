/*
 * Casts a ray down from just above the parent whenever the parent's version changes, and lays the
 * object on what it meets, or scales it to nothing.
 */
#include "host/physics/GroundSnap.h"

#include "host/physics/Physics.h"

namespace host {

void GroundSnap::Describe(Fields& field) {
    field("layers", _layers);
    field("reach", _reach);
}

void GroundSnap::OnLateFrame() {
    constexpr float kHeadroom = 0.5f;  // The parent's origin may be a little below the ground.
    Transform& own = GetTransform();
    const Transform& parent = *own.Parent();
    if (std::exchange(_snappedVersion, parent.Version()) == parent.Version()) return;

    const auto ground =
        Physics::Raycast(parent.Position() + kUp * kHeadroom, -kUp, kHeadroom + _reach, _layers, Triggers::Ignore);
    // With a reach of 6, a parent 3 above the ground gives a scale of 0.5.
    own.SetLocalScale(Vec3(ground ? InverseLerp(_reach, 0, ground->distance - kHeadroom) : 0));
    if (ground) own.SetPose(ground->point, FromToRotation(kUp, ground->normal));
}

}  // namespace host
