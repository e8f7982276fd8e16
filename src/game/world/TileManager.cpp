/*
 * Keeps a square of sea tiles round the followed object and passes key hours of the clock on to
 * them. The first frame measures the prefab and lays the square; later frames move it when the
 * object reaches another tile. An hour that has been passed goes into _propBlock, which is written
 * both to the tiles that stand and to those laid later.
 */
#include "game/world/TileManager.h"

#include "game/world/TimeManager.h"
#include "host/render/Renderer.h"

namespace Game {

using namespace host;

namespace {

// The game hours that the change of light takes.
float TransitionHours(float keyHour) {
    // A change that starts at 20 takes 11 hours and so ends at 7 the next morning. Hours not
    // listed here get 0.
    if (keyHour == 7 || keyHour == 17) return 3;
    if (keyHour == 15) return 2;
    return keyHour == 20 ? 11 : 0;
}

bool IsCrossed(float hour, float previous, float now) {
    const bool hasWrapped = now < previous;
    // The previous time is left out and the present one counted, so an hour met exactly isn't
    // crossed again in the next frame. From 23.9 to 0.2, hour 0 is crossed but 7 isn't.
    return hasWrapped ? previous < hour || hour <= now : previous < hour && hour <= now;
}

}  // namespace

void TileManager::Describe(Fields& field) {
    field.Required("tilePrefab", tilePrefab);
    field.Required("waterMaterial", waterMaterial);
    field.Required("characterParent", characterParent);
    field.Required("timeManager", timeManager);
    field("activeRadius", activeRadius);
    field("keyHours", keyHours);
}

void TileManager::OnFirstFrame() {
    if (const auto renderer = tilePrefab->Prototype().GetComponent<Renderer>()) {
        tileSize = RoundToInt(renderer->GetBounds().Size().x);
    }
    if (tileSize <= 0) return Log::Error("The sea tile {} has no width, so no tiles are laid.", tilePrefab->Label());
    SpawnAround(FollowedTile());
}

void TileManager::OnFrame() {
    if (tileSize <= 0) return;
    if (const Vec2i center = FollowedTile(); center != currentCenter) SpawnAround(center);
    WatchKeyHours();
}

Vec2i TileManager::FollowedTile() const {
    const Vec3 position = characterParent->Position();
    // Rounding down keeps the tiles even across zero: with an edge of 10, x = -3 is over tile -1,
    // where cutting off the fraction would give 0.
    return glm::floor(Vec2(position.x, position.z) / static_cast<float>(tileSize));
}

void TileManager::SpawnAround(Vec2i center) {
    currentCenter = center;
    for (int x = -activeRadius; x <= activeRadius; ++x) {
        for (int z = -activeRadius; z <= activeRadius; ++z) {
            const Vec2i coordinates = center + Vec2i(x, z);
            if (std::ranges::count(spawnedTiles, coordinates, &Tile::coordinates) == 0) Spawn(coordinates);
        }
    }
    RemoveFarTiles();
}

void TileManager::Spawn(Vec2i coordinates) {
    const Vec2i place = coordinates * tileSize;
    SceneObject& object = tilePrefab->Instantiate(Vec3(place.x, 0, place.y), Quat(), GetTransform());
    object.SetName(fmt::format("Tile_{}_{}", coordinates.x, coordinates.y));
    object.SetStatic(true);

    const Ref<Renderer> renderer = object.GetComponent<Renderer>();
    renderer->SetMaterial(waterMaterial);
    renderer->properties = _propBlock;
    spawnedTiles.push_back({coordinates, object, renderer});
}

void TileManager::RemoveFarTiles() {
    std::erase_if(spawnedTiles, [this](const Tile& tile) {
        const Vec2i offset = glm::abs(tile.coordinates - currentCenter);
        // Measured as the square that SpawnAround fills. By straight distance its corners would
        // go, (2, 2) being 2.8 away.
        const bool isFar = std::max(offset.x, offset.y) > activeRadius;
        if (isFar) tile.object->Destroy();
        return isFar;
    });
}

void TileManager::WatchKeyHours() {
    const float now = timeManager->timeOfDay;
    // The first previous time is -1, so a clock that is first seen at 8 has crossed 7.
    const float previous = std::exchange(_previousTime, now);
    const auto crossed = std::ranges::find_if(keyHours, [=](float hour) { return IsCrossed(hour, previous, now); });
    if (crossed != keyHours.end()) SendHour(*crossed);
}

void TileManager::SendHour(float hour) {
    _propBlock.SetFloat("_TimeOfDay", hour);
    _propBlock.SetFloat("_TransitionStartHour", hour);
    _propBlock.SetFloat("_TransitionStartTime", static_cast<float>(Time::Now()));
    // In seconds, like the start time: with a day of 420 seconds, 3 hours make 420 * 3 / 24 =
    // 52.5.
    _propBlock.SetFloat("_TransitionDuration",
                        timeManager->dayDuration * TransitionHours(hour) / TimeManager::kHoursInDay);
    for (const Tile& tile : spawnedTiles) tile.renderer->properties = _propBlock;
}

}  // namespace Game
