/*
 * Keeps at most one suitcase near the player. Requests come from the first frame, from AdsManager
 * and from each start of fishing; one that is accepted waits, picks a random dry point in a ring
 * around the player and places the suitcase there. OnFrame removes it once the player is too far
 * away.
 */
#include "game/ads/SuicaseSpawn.h"

#include "game/player/Character.h"
#include "game/player/Player.h"
#include "host/core/Random.h"
#include "host/physics/Physics.h"

namespace Game {
namespace {

using namespace host;

constexpr float kRayRise = 5;
constexpr float kRayLength = 10;
constexpr float kSlack = 1e-3f;

}  // namespace

// The ray reports its first hit, so these layers are left out to keep them from hiding what lies
// beneath.
LayerMask SuicaseSpawn::GroundLayers() {
    return LayerMask::All()
        .Without(Layer::Named("Player"))
        .Without(Layer::Named("Island"))
        .Without(Layer::Named("Bobber"))
        .Without(Layer::Named("Fender"));
}

void SuicaseSpawn::Describe(Fields& field) {
    field.Required("suicasePrefab", _suicasePrefab);
    field("timeStartSpawn", timeStartSpawn);
    field("timeSpawnRoutine", timeSpawnRoutine);
    field("gridSize", gridSize);
    field.Check(gridSize > 0, "gridSize", "must be positive");
    field("gridCount", gridCount);
    field("distanceToDestroy", distanceToDestroy);
}

void SuicaseSpawn::SpawnSuicase(int time) {
    // A request is dropped, not queued, while a suitcase stands or another request is waiting.
    if (spawnedSuitcase || spawn.IsRunning()) return;
    Log::Warning("Spawn suicase in {}", time);
    spawn = StartRoutine(Spawn(time));
}

void SuicaseSpawn::AutoSpawnSuicase(const Event_Fishing_Start&) {
    SpawnSuicase(timeSpawnRoutine);
}

std::vector<Vec3> SuicaseSpawn::GetValidPositions(Vec3 center, float minRadius, float maxRadius) const {
    // Steps are counted, not added up, so that rounding neither drops the last line nor a point on the ring's edge.
    const int steps = static_cast<int>(std::floor(2 * maxRadius / gridSize + kSlack));
    std::vector<Vec3> positions;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            // With maxRadius 10 and gridSize 2 there are 10 steps, so offsets run from -10 to 10,
            // 11 on each axis. With minRadius 5, (4, 0, 2) at 4.47 is dropped and (4, 0, 4) at
            // 5.66 is kept.
            const Vec3 offset{i * gridSize - maxRadius, 0, j * gridSize - maxRadius};
            const float distance = glm::length(offset);
            if (distance < minRadius - kSlack || distance > maxRadius + kSlack) continue;
            if (!HasWaterTag(center + offset)) positions.push_back(center + offset);
        }
    }
    return positions;
}

// The sea outside the fishing zones is water too: its swimming volume is what a ray meets there first.
bool SuicaseSpawn::HasWaterTag(Vec3 position) {
    // The ray runs from 5 above the point to 5 below it. Meeting nothing counts as not water.
    const auto hit = Physics::Raycast(position + kUp * kRayRise, -kUp, kRayLength, GroundLayers());
    if (!hit) return false;
    const SceneObject& object = hit->collider->GetObject();
    return object.Tag() == "Water" || object.GetLayer() == Layer::Named("Swim");
}

void SuicaseSpawn::OnFirstFrame() {
    player = Scene::Find<Player>();
    // If AdsManager's request was accepted first, this one is dropped and the earlier delay holds.
    SpawnSuicase(timeStartSpawn);
    Kivro::StaticBus<Event_Fishing_Start>::Subscribe(this, &SuicaseSpawn::AutoSpawnSuicase);
}

void SuicaseSpawn::OnFrame() {
    if (!spawnedSuitcase || !player || !player->character) return;
    const float distance =
        glm::distance(spawnedSuitcase->GetTransform().Position(), player->character->GetTransform().Position());
    if (distance <= distanceToDestroy) return;
    Log::Info("remove suicase (distance: {})", distance);
    // Emptying the reference at once lets the next request through; removal itself starts no new
    // spawn.
    std::exchange(spawnedSuitcase, nullptr)->Destroy();
}

Routine SuicaseSpawn::Spawn(int time) {
    co_await Seconds(static_cast<float>(time));
    // Checked after the wait, since the player may have gone meanwhile.
    if (!player || !player->character || !_suicasePrefab) {
        Log::Warning("Missing references in AdsManager!");
        co_return;
    }
    if (spawnedSuitcase) std::exchange(spawnedSuitcase, nullptr)->Destroy();

    const std::vector<Vec3> positions =
        GetValidPositions(player->character->GetTransform().Position(), kMinRadius, kMaxRadius);
    if (positions.empty()) {
        Log::Warning("No valid positions found to spawn the suitcase.");
        co_return;
    }
    const Vec3& chosen = positions[static_cast<size_t>(Random().Integer(0, static_cast<int>(positions.size())))];
    // The candidates share the player's height; Suicase settles its own on its first frame.
    spawnedSuitcase = _suicasePrefab->Instantiate(chosen, Quat(1, 0, 0, 0));
}

}  // namespace Game
