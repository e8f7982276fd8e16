/*
 * Keeps a Detour mesh that grows as places are asked about, and answers searches on it. Bake,
 * directly or through FindNearest, adds tiles with TileBaker and remembers them, while FindRoute
 * sees only what has been baked, so callers bake the region first.
 */
#include "host/nav/TiledMesh.h"

#include "host/core/Log.h"
#include "host/nav/TileBaker.h"
#include "host/scene/RunningList.h"

namespace host {
namespace {

// Together these use up the bits of a polygon's reference.
constexpr int kMostTiles = 4096;
// 12 bits for the tile and 10 for the polygon leave 10 of 32 for Detour's salt, the fewest it
// accepts; a higher limit makes init fail.
constexpr int kMostPolygonsPerTile = 1024;
constexpr int kMostSearchNodes = 4096;

// A rectangle of tiles, both corners included.
struct TileRange {
    explicit TileRange(const Bounds& bounds) : first(TileAt(bounds.Min())), last(TileAt(bounds.Max())) {}

    // Rounds down, not towards 0: at a tile size of 20, an x of -5 is in tile -1 and 25 in tile 1.
    static Vec2i TileAt(Vec3 point) { return glm::floor(Vec2(point.x, point.z) / TileBaker::kTileSize); }
    bool Has(Vec2i tile) const { return glm::clamp(tile, first, last) == tile; }

    Vec2i first;
    Vec2i last;
};

dtQueryFilter FilterFor(AreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas.bits);
    return filter;
}

}  // namespace

TiledMesh::TiledMesh() {
    const dtNavMeshParams layout{
        {0, 0, 0}, TileBaker::kTileSize, TileBaker::kTileSize, kMostTiles, kMostPolygonsPerTile};
    // The query keeps a pointer to _mesh, so this object must stay where it was made.
    if (dtStatusFailed(_mesh.init(&layout)) || dtStatusFailed(_query.init(&_mesh, kMostSearchNodes))) {
        throw Error("the navigation mesh could not be set up");
    }
}

const NavSurface* TiledMesh::SurfaceAt(Vec3 position) {
    const NavSurface* found = nullptr;
    RunningList<NavSurface>::Get().ForEach([&](const NavSurface& surface) {
        // Where tiles of several surfaces overlap, the first in the list wins, as it does in Bake.
        if (!found && TileRange(surface.GetBounds()).Has(TileRange::TileAt(position))) found = &surface;
    });
    return found;
}

bool TiledMesh::Bake(const Bounds& region, int& allowance) {
    const TileRange wanted(region);
    bool isComplete = true;
    RunningList<NavSurface>::Get().ForEach([&](const NavSurface& surface) {
        const TileRange covered(surface.GetBounds());
        const Vec2i first = glm::max(wanted.first, covered.first);
        const Vec2i last = glm::min(wanted.last, covered.last);
        for (int x = first.x; x <= last.x && isComplete; ++x) {
            for (int z = first.y; z <= last.y && isComplete; ++z) {
                if (_bakedTiles.contains({x, z})) continue;
                // Only a missing tile needs allowance: with 2 left and 3 missing, two are baked
                // and the answer is false.
                isComplete = allowance > 0;
                if (!isComplete) break;
                --allowance;
                // Noted before the result is known, so a tile that turns out empty is not baked
                // again and again.
                _bakedTiles.emplace(x, z);
                AddTile(surface, {x, z});
            }
        }
    });
    return isComplete;
}

std::optional<TiledMesh::Spot> TiledMesh::FindNearest(Vec3 position, float radius, AreaMask areas) {
    const Bounds region{position, Vec3(radius)};
    // Enough for any tile the mesh can hold, so this bakes at once, outside the crowd's allowance
    // for a frame.
    int allowance = kMostTiles;
    Bake(region, allowance);

    const dtQueryFilter filter = FilterFor(areas);
    Spot spot;
    _query.findNearestPoly(&position.x, &region.extents.x, &filter, &spot.polygon, &spot.position.x);
    // The search covers a box, whose corners lie beyond the radius.
    if (spot.polygon == 0 || glm::distance(spot.position, position) > radius) return std::nullopt;
    return spot;
}

TiledMesh::Route TiledMesh::FindRoute(const Spot& start, const Spot& goal, AreaMask areas) {
    const dtQueryFilter filter = FilterFor(areas);
    int length = 0;
    _query.findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &filter, _route.data(), &length,
                    kLongestRoute);
    // A failed search leaves a route that stays on the starting polygon, so there is always a last
    // one.
    if (length == 0) _route[length++] = start.polygon;

    Spot end{_route[length - 1], start.position};
    _query.closestPointOnPoly(end.polygon, &goal.position.x, &end.position.x, nullptr);
    return {std::span(_route).first(length), end};
}

void TiledMesh::AddTile(const NavSurface& surface, Vec2i tile) {
    const std::span<unsigned char> data = TileBaker(surface, tile).Bake();
    if (data.empty()) return;
    // The mesh takes over the memory only if it accepts the tile; otherwise it is freed below.
    if (dtStatusSucceed(_mesh.addTile(data.data(), static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr)))
        return;
    dtFree(data.data());
    Log::Error("{}: the navigation mesh has no room for another tile", surface.Label());
}

}  // namespace host
