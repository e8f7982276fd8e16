/*
 * Builds one tile with Recast and packs it for Detour. The constructor turns the surface's limits
 * into cells and widens the tile by a border; Bake draws the colliders' triangles into a height
 * field, filters it, and refines what is left into regions, outlines and polygons. Area numbers
 * travel with the cells, and Pack turns them back into the bits that path filters test.
 */
#include "host/nav/TileBaker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

#include <bit>

#include "host/physics/ColliderIndex.h"

namespace host {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kBorderCells = 3;
// Patches below 16 cells, 1 square unit, are dropped unless they reach the tile's border, where
// they may go on in the next tile.
constexpr int kSmallestRegionCells = 16;
constexpr float kOutlineErrorCells = 1.3f;
// The most corners that Detour accepts.
constexpr int kCornersPerPolygon = 6;
// The mesh's heights only need to be near enough for an agent to find the real ground from them.
constexpr float kHeightSampleSpacing = 2;
constexpr float kHeightError = 0.3f;

// Recast numbers areas from 1, in the order of their bits.
constexpr unsigned char kWalkableId = 1;

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    return {object, release};
}

}  // namespace

// The border lets walls just outside the tile narrow the ground inside it, and lets outlines meet
// those of the next tile. With the default limits the radius is 2 cells, rounded up so that agents
// keep clear of walls, and the border 5, so tile 0 draws from -1.25 to 21.25, which is 90 cells.
TileBaker::TileBaker(const NavSurface& surface, Vec2i tile)
    : _surface(surface),
      _tile(tile),
      _radius(static_cast<int>(std::ceil(surface.agentRadius / kCellSize))),
      _border(_radius + kBorderCells),
      _headroom(RoundToInt(surface.agentHeight / kCellHeight)),
      _climb(RoundToInt(surface.maxStepHeight / kCellHeight)),
      _bounds(surface.GetBounds()) {
    _bounds.center.x = (tile.x + 0.5f) * kTileSize;
    _bounds.center.z = (tile.y + 0.5f) * kTileSize;
    _bounds.extents.x = _bounds.extents.z = kTileSize / 2 + _border * kCellSize;
}

std::span<unsigned char> TileBaker::Bake() {
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    const auto floors = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);

    const int cells = kTileCells + 2 * _border;
    const Vec3 min = _bounds.Min();
    const Vec3 max = _bounds.Max();
    if (!rcCreateHeightfield(&_context, *field, cells, cells, &min.x, &max.x, kCellSize, kCellHeight)) return {};
    DrawScenery(*field);
    rcFilterLowHangingWalkableObstacles(&_context, _climb, *field);
    rcFilterWalkableLowHeightSpans(&_context, _headroom, *field);
    // Follows the filter for low obstacles, which can hand an area on to the span above it.
    ConfineNamedAreas(*field);

    // The chain ends at the first step that fails. A tile without outlines has no ground, and ends
    // the same way.
    const bool isBuilt =
        rcBuildCompactHeightfield(&_context, _headroom, _climb, *field, *floors) &&
        rcErodeWalkableArea(&_context, _radius, *floors) &&
        rcBuildRegionsMonotone(&_context, *floors, _border, kSmallestRegionCells, kTileCells * kTileCells) &&
        rcBuildContours(&_context, *floors, kOutlineErrorCells, /*maxEdgeLen=*/0, *outlines) && outlines->nconts > 0 &&
        rcBuildPolyMesh(&_context, *outlines, kCornersPerPolygon, *polygons) &&
        rcBuildPolyMeshDetail(&_context, *polygons, *floors, kHeightSampleSpacing, kHeightError, *detail);
    return isBuilt ? Pack(*polygons, *detail) : std::span<unsigned char>();
}

void TileBaker::DrawScenery(rcHeightfield& field) {
    const double leastUprightness = std::cos(glm::radians(_surface.maxSlope));
    ColliderIndex::Get().SyncRestless();
    ColliderIndex::Get().ForEachNear(_bounds, [&](Collider& collider) {
        const AreaMask area = _surface.AreaOf(collider);
        if (area == AreaMask()) return;
        // A mask from AreaOf has one bit: bit 0 gives 1, bit 1 gives 2. An empty mask has none to
        // count, hence the return above.
        const auto id = static_cast<unsigned char>(std::countr_zero(area.bits) + kWalkableId);
        collider.GetShape().ForEachTriangle(_bounds, [&](const Triangle& face) {
            const Point normal = glm::cross(face.b - face.a, face.c - face.a);
            // At a maxSlope of 45, a face that rises by 30 degrees passes with 0.87 against 0.71,
            // and one of 60 fails with 0.5. The absolute value accepts either winding, and scaling
            // by the length spares a division by 0 for a face without area.
            const bool isGentle = std::abs(normal.y) > leastUprightness * glm::length(normal);
            // Steep faces of ordinary scenery are still drawn, as obstacles; the sides of a named
            // area's collider are not, so they block nothing.
            if (!isGentle && id != kWalkableId) return;
            const Vec3 corners[] = {face.a, face.b, face.c};
            rcRasterizeTriangle(&_context, &corners[0].x, &corners[1].x, &corners[2].x, isGentle ? id : RC_NULL_AREA,
                                field);
        });
    });
}

// Keeps walkers off the sea floor, and boats from under islands and piers.
void TileBaker::ConfineNamedAreas(rcHeightfield& field) {
    // Goes up each column. Sea floor, water, pier: the floor is cleared for being under the water,
    // the water for having the pier above it, and the pier stays walkable. Without the pier, the
    // water stays.
    for (rcSpan* lowest : std::span(field.spans, static_cast<size_t>(field.width) * field.height)) {
        for (rcSpan* span = lowest; span; span = span->next) {
            if (span->area <= kWalkableId) continue;
            for (; lowest != span; lowest = lowest->next) lowest->area = RC_NULL_AREA;
            if (span->next) span->area = RC_NULL_AREA;
        }
    }
}

std::span<unsigned char> TileBaker::Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const {
    // Undoes the numbering of DrawScenery: 2 becomes 4 and then 2, the mask of bit 1. Shifting as
    // an int lets area 16 through as well, which ends up in the top bit.
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = (1 << polygons.areas[i]) >> kWalkableId;

    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .detailMeshes = detail.meshes,
                               .detailVerts = detail.verts,
                               .detailVertsCount = detail.nverts,
                               .detailTris = detail.tris,
                               .detailTriCount = detail.ntris,
                               .tileX = _tile.x,
                               .tileY = _tile.y,
                               .walkableHeight = _surface.agentHeight,
                               .walkableRadius = _surface.agentRadius,
                               .walkableClimb = _surface.maxStepHeight,
                               .cs = kCellSize,
                               .ch = kCellHeight,
                               .buildBvTree = true};
    // The outlines step has already taken the border off these bounds, unlike _bounds, so the tile
    // measures 20 and not 22.5.
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
    return {data, static_cast<size_t>(size)};
}

}  // namespace host
