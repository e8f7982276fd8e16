#pragma once

#include <recastnavigation/Recast.h>

#include <span>

#include "host/nav/NavSurface.h"

namespace host {

// Turns the scenery in one square of the world into one tile of the navigation mesh. Only nav's sources include this.
class TileBaker {
public:
    static constexpr float kCellSize = 0.25f;
    static constexpr int kTileCells = 80;
    static constexpr float kTileSize = kCellSize * kTileCells;

    TileBaker(const NavSurface& surface, Vec2i tile);

    // The tile, in memory from Detour's allocator that the caller takes over. Empty if there is nothing to walk on.
    std::span<unsigned char> Bake();

private:
    void DrawScenery(rcHeightfield& field);
    static void ConfineNamedAreas(rcHeightfield& field);
    std::span<unsigned char> Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const;

    const NavSurface& _surface;
    Vec2i _tile;
    // In cells.
    int _radius;
    int _border;
    int _headroom;
    int _climb;
    Bounds _bounds;
    rcContext _context{/*state=*/false};
};

}  // namespace host
