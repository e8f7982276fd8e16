#pragma once

#include "game/data/Events.h"
#include "host/scene/Layer.h"
#include "host/scene/Template.h"

namespace Game {

class Player;

// Puts a reward suitcase on dry ground near the player now and then: one at a time, some time after it is asked for,
// and takes it away again once the player has gone far from it.
class SuicaseSpawn : public host::Component {
public:
    // The ring around the player in which a suitcase may turn up.
    static constexpr float kMinRadius = 8;
    static constexpr float kMaxRadius = 12;

    void Describe(host::Fields& field) override;

    // Ignored while a suitcase is out or one is on its way.
    void SpawnSuicase(int time);
    void AutoSpawnSuicase(const Event_Fishing_Start& event);
    // The dry points of the grid that lie in the ring, x outer, z inner.
    std::vector<host::Vec3> GetValidPositions(host::Vec3 center, float minRadius, float maxRadius) const;
    static bool HasWaterTag(host::Vec3 position);
    // What a ray looking for the ground sees: not the player, the bobber, the wide spaces that count as an island or
    // the fenders that keep boats off the piers, which reach out a little beyond the decks.
    static host::LayerMask GroundLayers();

    bool IsSpawning() const { return spawn.IsRunning(); }

    host::Ref<Player> player;
    int timeStartSpawn = 120;
    int timeSpawnRoutine = 30;
    float gridSize = 2;
    int gridCount = 5;
    float distanceToDestroy = 40;
    host::Ref<host::SceneObject> spawnedSuitcase;
    host::RoutineHandle spawn;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    host::Routine Spawn(int time);

    std::shared_ptr<host::Template> _suicasePrefab;
};

}  // namespace Game
