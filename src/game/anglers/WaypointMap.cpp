/*
 * Keeps lists of child transforms sorted by their waypoint flags, and answers questions about
 * fishing spots from them. The lists come either from the described fields or from Construct,
 * which OnCreate calls when all three are empty.
 */
#include "game/anglers/WaypointMap.h"

#include "game/anglers/AIWaypoint.h"
#include "host/scene/Scene.h"
#include "kivro/extensions/ExtensionsCollection.h"

namespace Game {

void WaypointMap::Describe(host::Fields& field) {
    field("playerSpawnPos", playerSpawnPos);
    field("waypoints", waypoints);
    field("startPos", startPos);
    field("fishingPos", fishingPos);
}

// Clears first, so a repeated call adds no duplicates. Only direct children are looked at, and one
// with both flags set lands in all three lists.
void WaypointMap::Construct() {
    waypoints.clear();
    startPos.clear();
    fishingPos.clear();
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        host::Transform& child = GetTransform().Child(i);
        const host::Ref<AIWaypoint> waypoint = child.GetComponent<AIWaypoint>();
        if (!waypoint) continue;
        waypoints.emplace_back(child);
        if (waypoint->isStartPos) startPos.emplace_back(child);
        if (waypoint->isFishingPos) fishingPos.emplace_back(child);
    }
}

host::Vec3 WaypointMap::GetRandomFishingSpot() const {
    return fishingPos.empty() ? host::Vec3() : Kivro::ExtensionsCollection::GetRandom(fishingPos)->Position();
}

std::vector<host::Vec3> WaypointMap::GetFishingSpots() const {
    std::vector<host::Vec3> spots;
    for (const auto& spot : fishingPos) spots.push_back(spot->Position());
    return spots;
}

// A single filled list is enough to keep the content as it is, since Construct would clear it.
void WaypointMap::OnCreate() {
    if (waypoints.empty() && startPos.empty() && fishingPos.empty()) Construct();
}

}  // namespace Game
