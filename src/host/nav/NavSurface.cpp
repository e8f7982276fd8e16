/*
 * Decides which colliders count as ground and to which area they belong, and has the crowd and the
 * whole mesh dropped whenever a surface comes or goes.
 */
#include "host/nav/NavSurface.h"

#include "host/nav/Crowd.h"
#include "host/nav/PathAgent.h"
#include "host/physics/CharacterMotor.h"
#include "host/scene/RunningList.h"

namespace host {

void NavSurface::Describe(Fields& field) {
    field("center", center);
    field("size", size);
    field.Check(size.x > 0 && size.y > 0 && size.z > 0, "size", "must be above 0");
    field("layers", layers);
    field("areas", areas);
    field("agentRadius", agentRadius);
    field.Check(agentRadius >= 0, "agentRadius", "must not be negative");
    field("agentHeight", agentHeight);
    field("maxStepHeight", maxStepHeight);
    field("maxSlope", maxSlope);
}

AreaMask NavSurface::AreaOf(const Collider& collider) const {
    // A tile is baked once, so a thing that moves about would leave its mark where it happened to
    // stand.
    if (collider.Body() || collider.GetComponent<CharacterMotor>() || collider.GetComponentInParent<PathAgent>())
        return {};
    // Named areas go before the walkable layers, in order of name: a layer listed under both Mud
    // and Water is Mud.
    for (const auto& [name, areaLayers] : areas) {
        if (areaLayers.Has(collider.GetLayer())) return Navigation::Area(name);
    }
    return !collider.IsTrigger() && layers.Has(collider.GetLayer()) ? Navigation::Area(Navigation::kWalkable)
                                                                    : AreaMask();
}

void NavSurface::OnEnable() {
    RunningList<NavSurface>::Get().Add(*this);
    Crowd::Get().StartOver();
}

void NavSurface::OnDisable() {
    RunningList<NavSurface>::Get().Remove(*this);
    Crowd::Get().StartOver();
}

}  // namespace host
