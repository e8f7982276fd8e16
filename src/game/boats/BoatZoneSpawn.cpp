/*
 * Finds places where a boat can be put on the water near the player. CheckHavePosCreateBoat lays a
 * grid around the player, drops a ray at each point and keeps the water hits that have room and no
 * barrier in between. PickPoint then draws one at random from the list of the last search, so it
 * has to come after a search that succeeded.
 */
#include "game/boats/BoatZoneSpawn.h"

#include <array>

#include "host/physics/Physics.h"
#include "host/scene/Scene.h"

namespace Game {
namespace {

using host::Log;
using host::Vec3;

constexpr float kRayHeight = 10;
constexpr size_t kMostColliders = 32;

bool IsWater(const host::Collider* collider) {
    return collider->GetLayer() == host::Layer::Named("Water");
}

// Boarding such a boat would carry the player into a locked zone.
bool IsBehindBarrier(Vec3 point, Vec3 player) {
    // The ray ends at the point, so a barrier beyond it does not matter.
    const Vec3 way = point - player;
    return host::Physics::Raycast(player, host::Normalized(way), glm::length(way),
                                  host::LayerMask::Of(host::Layer::Named("Barrier")), host::Triggers::Ignore)
        .has_value();
}

}  // namespace

void BoatZoneSpawn::Describe(host::Fields& field) {
    field("cellSize", cellSize);
    // GridAround divides by it.
    field.Check(cellSize > 0, "cellSize", "must be positive");
    field("rayDistance", _rayDistance);
    field("layerCheck", _layerCheck);
    field("checkRadius", _checkRadius);
    field("radiusCircleZone", _radiusCircleZone);
}

bool BoatZoneSpawn::CheckHavePosCreateBoat(host::Ref<host::Transform> player) {
    _acceptedPoints.clear();
    for (const Vec3& point : GridAround(player)) {
        const auto water = WaterBelow(point);
        if (water && HasRoom(*water) && !IsBehindBarrier(*water, player->Position())) _acceptedPoints.push_back(*water);
    }
    if (_acceptedPoints.empty()) Log::Warning("No Zone Ok To Spawn Boat");
    return !_acceptedPoints.empty();
}

Vec3 BoatZoneSpawn::PickPoint() const {
    const Vec3 point = _acceptedPoints.at(host::Random().Integer(0, static_cast<int>(_acceptedPoints.size())));
    Log::Warning("Have Empty Zone ({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
    return point;
}

std::vector<Vec3> BoatZoneSpawn::GridAround(host::Ref<host::Transform> player) const {
    std::vector<Vec3> points;
    if (!player) {
        Log::Warning("Player pos null {}", Name());
        return points;
    }
    const auto cells = static_cast<int>(std::ceil(2 * _radiusCircleZone / cellSize));
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // With the defaults there are 6 cells a side, giving offsets from −15 to 10. The
            // radius of 13 drops −15 and the four corners at 14.1, which leaves 21 points.
            const Vec3 offset = Vec3(row - cells / 2, 0, column - cells / 2) * cellSize;
            if (glm::length(offset) <= _radiusCircleZone)
                points.push_back(player->Position() + player->Rotation() * offset);
        }
    }
    return points;
}

std::optional<Vec3> BoatZoneSpawn::WaterBelow(Vec3 point) const {
    // Starting 10 above a point at height 2, the default 50 reaches down to −38. The first hit
    // decides, so anything else on the mask above the water rules the point out.
    const auto hit = host::Physics::Raycast(point + host::kUp * kRayHeight, -host::kUp, _rayDistance, Mask());
    return hit && IsWater(hit->collider) ? std::optional(hit->point) : std::nullopt;
}

bool BoatZoneSpawn::HasRoom(Vec3 point) const {
    std::array<host::Collider*, kMostColliders> buffer;
    // Finding nothing at all also counts as room.
    return std::ranges::all_of(host::Physics::OverlapSphere(point, _checkRadius, buffer, Mask()), IsWater);
}

}  // namespace Game
