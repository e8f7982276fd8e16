#pragma once

#include <map>

#include "host/nav/Navigation.h"
#include "host/physics/Collider.h"

namespace host {

// Lays the navigation mesh over the colliders within a box. The mesh is baked in tiles as they are first needed, so it
// costs nothing at load and reaches to the edges of the tiles that the box touches. Surfaces that meet join up.
//
//     NavSurface: {size: [300, 80, 300], layers: [Default], areas: {Water: [Water]}}
class NavSurface : public Component {
public:
    void Describe(Fields& field) override;  // center, size, layers, areas and the agents' limits

    // The box moves with the object, but does not turn or grow with it.
    Bounds GetBounds() const { return {GetTransform().Position() + center, size * 0.5f}; }
    // The area that a collider's surface belongs to; none if it is not scenery.
    AreaMask AreaOf(const Collider& collider) const;

    Vec3 center;
    Vec3 size{100};
    // The solid colliders of these layers are walked on and around.
    LayerMask layers = LayerMask::All();
    // The colliders of these layers, triggers too, make named areas. Such an area lies only under the open sky, and
    // nothing is walked on beneath it.
    std::map<std::string, LayerMask> areas;

    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxStepHeight = 0.5f;
    float maxSlope = 45;

private:
    int ExecutionOrder() const override { return kHostOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace host
