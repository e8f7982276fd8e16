/*
 * Drops a ray from a probe point once, at the first frame, and moves the boat's origin to just
 * above the water it hits.
 */
#pragma once

#include "host/physics/Physics.h"
#include "host/scene/Scene.h"

namespace Game {

// Sets a boat on the water below it at its first frame.
class BoatFloating : public host::Component {
public:
    void Describe(host::Fields& field) override {
        field("rayDistance", _rayDistance);
        field("hitLayer", hitLayer);
        field("posCheckWater", _posCheckWater);
        field("floatingHeight", _floatingHeight);
    }

    host::LayerMask hitLayer;

private:
    void OnFirstFrame() override {
        const auto water = host::Physics::Raycast(_posCheckWater->Position(), -host::kUp, _rayDistance, hitLayer);
        if (!water) return host::Log::Info("Ray didn't hit anything.");
        // Lifted along the surface normal: flat water hit at height 4 puts the origin at 4.1 by
        // default. A miss leaves the boat where it was.
        GetTransform().SetPosition(water->point + water->normal * _floatingHeight);
    }

    float _rayDistance = 100;
    host::Ref<host::Transform> _posCheckWater;
    float _floatingHeight = 0.1f;
};

}  // namespace Game
