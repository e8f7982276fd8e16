#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <set>
#include <span>

#include "host/nav/NavSurface.h"

namespace host {

// The one navigation mesh that all surfaces share, baked as far as it has been needed. Only nav's sources include this.
class TiledMesh {
public:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position;
    };

    struct Route {
        std::span<const dtPolyRef> polygons;  // Good until the next search.
        // The goal or, if that cannot be reached, as near to it as the route gets.
        Spot end;
    };

    TiledMesh();

    // The surface whose tiles cover this place, if any.
    static const NavSurface* SurfaceAt(Vec3 position);

    // Bakes the missing tiles under the region, counting the allowance down. Answers whether it was enough.
    bool Bake(const Bounds& region, int& allowance);
    // Bakes what it needs.
    std::optional<Spot> FindNearest(Vec3 position, float radius, AreaMask areas);
    // Over the tiles that are there.
    Route FindRoute(const Spot& start, const Spot& goal, AreaMask areas);

    dtNavMesh& Native() { return _mesh; }

private:
    // One less than an agent's corridor holds.
    static constexpr int kLongestRoute = 255;

    void AddTile(const NavSurface& surface, Vec2i tile);

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    std::set<std::pair<int, int>> _bakedTiles;
    std::array<dtPolyRef, kLongestRoute> _route{};
};

}  // namespace host
