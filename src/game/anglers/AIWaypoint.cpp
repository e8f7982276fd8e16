/*
 * Treats the waypoint as a rectangle centred on its transform, in local space, so that drawing a
 * random point and testing a position both follow the transform's rotation.
 */
#include "game/anglers/AIWaypoint.h"

#include "host/scene/Scene.h"

namespace Game {

void AIWaypoint::Describe(host::Fields& field) {
    field("next", _next);
    field("isStartPos", isStartPos);
    field("isFishingPos", isFishingPos);
    field("x", _x);
    field("z", _z);
}

host::Vec3 AIWaypoint::GetRandomPosition() const {
    return GetTransform().TransformPoint(
        {host::Random().Real(-0.5f, 0.5f) * _x, 0, host::Random().Real(-0.5f, 0.5f) * _z});
}

// Height is ignored and the edge counts as inside: with _x at 4, a local x of -2 becomes 2 and
// passes.
bool AIWaypoint::IsReached(host::Vec3 position) const {
    const host::Vec3 local = glm::abs(GetTransform().InverseTransformPoint(position));
    return local.x <= _x / 2 && local.z <= _z / 2;
}

void AIWaypoint::SetSize(float x, float z) {
    _x = x;
    _z = z;
}

}  // namespace Game
