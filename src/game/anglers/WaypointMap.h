#pragma once

#include "host/scene/Transform.h"

namespace Game {

// An island's places: where the player appears, where anglers arrive, and where they fish.
class WaypointMap : public host::Component {
public:
    void Describe(host::Fields& field) override {
        field("playerSpawnPos", playerSpawnPos);
        field("waypoints", waypoints);
        field("startPos", startPos);
        field("fishingPos", fishingPos);
    }

    host::Ref<host::Transform> playerSpawnPos;
    std::vector<host::Ref<host::Transform>> waypoints;
    std::vector<host::Ref<host::Transform>> startPos;
    std::vector<host::Ref<host::Transform>> fishingPos;
};

}  // namespace Game
