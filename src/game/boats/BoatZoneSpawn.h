#pragma once

#include "host/scene/Transform.h"

namespace Game {

// Looks for open water with room for a boat, on a grid round the player.
class BoatZoneSpawn : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Searches anew, and answers whether it found a point.
    bool CheckHavePosCreateBoat(host::Ref<host::Transform> player);
    // One of the points of the last search, which must have found some.
    host::Vec3 PickPoint() const;

    float cellSize = 5;

private:
    std::vector<host::Vec3> GridAround(host::Ref<host::Transform> player) const;
    std::optional<host::Vec3> WaterBelow(host::Vec3 point) const;
    bool HasRoom(host::Vec3 point) const;
    host::LayerMask Mask() const { return _layerCheck.Without(host::Layer::Named("Island")); }

    float _rayDistance = 50;
    host::LayerMask _layerCheck;
    float _checkRadius = 5;
    float _radiusCircleZone = 13;

    std::vector<host::Vec3> _acceptedPoints;
};

}  // namespace Game
