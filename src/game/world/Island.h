#pragma once

#include "host/scene/Transform.h"

namespace Game {

class FishingRodData;
class FishingZone;
class WaypointMap;

// An island. Entering its trigger makes it the player's current one, and leaving it leaves the player with none.
class Island : public host::Component {
public:
    void Describe(host::Fields& field) override;

    float IslandRange() const { return islandRange; }
    host::Vec3 CenterPosition() const { return (center ? *center : GetTransform()).Position(); }
    // What the tackle shop offers while the player is here.
    const std::vector<std::shared_ptr<FishingRodData>>& shopRodData() const { return _shopRodData; }

    // How the save knows it.
    std::string islandName;
    host::Ref<host::Transform> center;
    float islandRange = 50;
    host::Ref<WaypointMap> waypointMap;
    // What is fished here in water that names no zone of its own.
    std::shared_ptr<FishingZone> dock;

private:
    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;

    std::vector<std::shared_ptr<FishingRodData>> _shopRodData;
};

}  // namespace Game
