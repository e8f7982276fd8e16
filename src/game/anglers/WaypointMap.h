#pragma once

#include "host/scene/Transform.h"

namespace Game {

// An island's places: where the player appears, where anglers arrive, and where they fish.
class WaypointMap : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Fills the three lists from the AIWaypoints among its children.
    void Construct();
    // The origin, if there is none.
    host::Vec3 GetRandomFishingSpot() const;
    std::vector<host::Vec3> GetFishingSpots() const;

    host::Ref<host::Transform> playerSpawnPos;
    std::vector<host::Ref<host::Transform>> waypoints;
    std::vector<host::Ref<host::Transform>> startPos;
    std::vector<host::Ref<host::Transform>> fishingPos;

private:
    // Content that lists no waypoints itself gets those of the children.
    void OnCreate() override;
};

}  // namespace Game
