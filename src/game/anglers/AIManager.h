#pragma once

#include <optional>

#include "game/anglers/AIAngler.h"

namespace host {
class Template;
}

namespace Game {

class AINavmesh;
class Island;
class Player;
class WaypointMap;
struct Event_AI_CatchBigFish;

// Keeps anglers around the player: it decides who exists, where and when. They are its children.
class AIManager : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void SpawnBoatAI(host::Vec3 position, AIType type);
    // In the order of their creation. One that has left by itself stays here, empty, until the next frame.
    const std::vector<host::Ref<AINavmesh>>& Anglers() const { return _ais; }
    int Count(AIType type) const;

    // The zone of water that names none.
    std::shared_ptr<FishingZone> sea;
    // Anglers come further from the player than the second, and go beyond the first.
    float distanceToDestroy = 60;
    float distanceToRespawn = 30;
    // While set, nobody walks up to the player.
    bool inBoat = false;

private:
    struct Pose {
        host::Vec3 position;
        host::Quat rotation;
    };
    using TryGetSpawnPositionWithRotation = std::optional<Pose> (AIManager::*)();

    void OnFirstFrame() override;
    void OnFrame() override;

    void SpawnFirstAnglers();
    void KeepBoats();
    void KeepWalkers();
    void RemoveFarAnglers(bool boats);
    void FollowUpRemoval(AIType type);
    void TopUp(AIType type, int target, TryGetSpawnPositionWithRotation provider);
    std::optional<Pose> NextFreeSpot();
    std::optional<Pose> OpenWaterAhead();
    static bool FacesWater(host::Vec3 position, host::Quat rotation);

    void CheckPlayerFishingState();
    void AICatchBigFishReaction(const Event_AI_CatchBigFish& e);
    host::Routine SendSmartAngler();
    host::Routine SendShowOff();
    host::Ref<host::Transform> PickStartPoint() const;
    host::Ref<host::Transform> NearestFreeSpot() const;

    // False while the player is on no island, or on one without a map.
    bool FollowPlayersIsland();
    AINavmesh& Spawn(AIType type, Pose pose);
    host::Vec3 PlayerPosition() const;
    float DistanceToPlayer(const host::Transform& place) const;
    bool IsAnyAnglerWithin(float distance, host::Vec3 position) const;
    bool IsInsideAnIsland(host::Vec3 position, float margin) const;

    host::Ref<Player> _player;
    std::shared_ptr<host::Template> _anglerPrefab;
    std::vector<host::Ref<Island>> _islands;
    int _numOfNormalAI = 0;
    int _numOfBoatAI = 0;

    // The last island's, while the player is at sea.
    host::Ref<WaypointMap> _waypointMap;
    std::vector<host::Ref<AINavmesh>> _ais;
    // What NextFreeSpot has still to hand out in this frame.
    AIAngler::Waypoints _candidateSpots;
    host::RoutineHandle _showOffRoutine;
    double _lastSpawnTime = -999;
};

}  // namespace Game
