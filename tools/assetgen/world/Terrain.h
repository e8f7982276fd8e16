#pragma once

#include "assetgen/world/Plan.h"

namespace assetgen {

inline constexpr float kSeaFloor = -10;
// No island's slopes reach further from its middle along x or z.
inline constexpr float kIslandReach = 128;

// A round feature of the land.
struct Mound {
    Vec2 centre;
    float radius;
    float height;
};

// The shape of an island, in its own space.
struct Landform {
    Outline coast;                // Closed.
    std::vector<Outline> inlets;  // Closed; water that is cut out of the land.
    std::vector<Mound> hills;
    std::vector<Mound> terraces;  // Level ground at the given height.
    std::vector<Mound> volcanoes;
    float shelf = 0.26f;  // How steeply the sea floor falls away from the beach.
};

// An island's faceted ground, from its peaks to the sea floor. Every shore is a gentle beach.
class Terrain {
public:
    explicit Terrain(Landform form);

    // Metres from the waterline; negative at sea.
    float Inland(Vec2 at) const;
    Vec2 Seaward(Vec2 at) const;
    // These follow the facets, as the player's feet do.
    float Height(Vec2 at) const;
    Vec3 Normal(Vec2 at) const;

    const Mesh& Ground() const { return _ground; }
    // The same shape with facets `coarseness` times as wide.
    Mesh Facets(float coarseness) const;

private:
    float Depth(float offshore) const;
    float SmoothHeight(Vec2 at) const;
    const Triangle* FacetAt(Vec2 at) const;

    Landform _form;
    Mesh _ground;
};

// A volcano's crater, as a share of its radius.
inline constexpr float kCraterShare = 0.17f;

}  // namespace assetgen
