#pragma once

#include "host/render/Material.h"
#include "host/scene/Scene.h"

namespace host {
class Renderer;
}

namespace Game {

class TimeManager;

// Lays the endless sea in tiles round the player, and tells its shader when the clock passes a key hour.
class TileManager : public host::Component {
public:
    void Describe(host::Fields& field) override;

    std::shared_ptr<host::Template> tilePrefab;
    std::shared_ptr<host::Material> waterMaterial;
    host::Ref<host::Transform> characterParent;
    host::Ref<TimeManager> timeManager;
    // The tiles that are kept on each side of the middle one.
    int activeRadius = 2;
    std::vector<float> keyHours{7, 15, 17, 20};

    struct Tile {
        host::Vec2i coordinates;
        host::Ref<host::SceneObject> object;
        host::Ref<host::Renderer> renderer;
    };

    // The edge of a tile in metres, measured at the first frame; 0 if the tile has no width.
    int tileSize = 0;
    // The tile that the followed object is over.
    host::Vec2i currentCenter;
    std::vector<Tile> spawnedTiles;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    host::Vec2i FollowedTile() const;
    void SpawnAround(host::Vec2i center);
    void Spawn(host::Vec2i coordinates);
    void RemoveFarTiles();
    void WatchKeyHours();
    void SendHour(float hour);

    host::PropertyBlock _propBlock;  // Empty until an hour has been sent.
    float _previousTime = -1;
};

}  // namespace Game
