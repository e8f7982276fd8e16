#pragma once

#include <optional>

#include "assetgen/world/Buildings.h"
#include "assetgen/world/Terrain.h"

namespace assetgen {

// The height of every pier and boardwalk.
inline constexpr float kDeckHeight = 1.5f;

// One copy of a prop.
struct Placement {
    Prop prop;
    Vec3 position{0};
    float yaw = 0;
    float scale = 1;
    bool isLandmark = false;  // It is an object of its own, and is drawn from any distance.

    Mat4 Matrix() const { return Transform{position, Euler({0, yaw, 0}), Vec3(scale)}.Matrix(); }
    Mesh PlacedMesh() const { return Mesh(prop.mesh).Apply(Matrix()); }
};

// The groups of markers that make up an island's waypoint map.
inline constexpr char kFishingSpots[] = "FishingSpots";
inline constexpr char kAnglerStarts[] = "AnglerStarts";

// A named place that the game links to.
struct Marker {
    std::string group;
    std::string name;
    Vec3 position{0};
    float yaw = 0;
};

// A way that is worn into the ground.
struct Trail {
    Outline line;
    float width;
};

// What covers an island above its beach. The colours of sand and trails are in the ground's material.
struct Soil {
    Colour turf = kGrass;
    Colour lushTurf = Hex(0x52B54F);
    Colour cliff = Hex(0xB3A08A);
    float turfLine = 1.45f;  // The height at which the beach ends.
};

// A part of an island whose props are drawn together. Each prop belongs to the nearest.
struct District {
    std::string name;
    Vec2 centre;
};

// Where and how a kind of prop is strewn.
struct Spread {
    int count = 1;
    Vec2 inland{10, 1000};  // From and to, in metres from the waterline; negative at sea.
    Vec2 scale{0.85f, 1.2f};
    Vec2 centre{0};
    float radius = 100;
};

// An island as its layout builds it up: the ground, what stands on it and its named places. Positions are (x, z) in
// the island's own space, and heights come from the ground or deck that is there.
class Island {
public:
    Island(std::string name, Vec3 origin, Landform form, Soil soil, std::vector<District> districts);

    // Building. Decks come first, for what stands on them, and strewing last, to fill the room that is left.
    void AddPier(Vec2 from, Vec2 to, float width);
    // A swimmer's way up onto the side of the pier from `from` to `to`, `along` metres from its start, on its right
    // (side 1) or its left (side -1).
    void AddSwimSteps(Vec2 from, Vec2 to, float width, float along, int side);
    void AddTrail(const Outline& through, float width);
    // A lamp or torch, which lights the ground and the decks round it at night.
    void AddLight(const Prop& prop, Vec2 at);
    void AddFence(Vec2 from, Vec2 to);
    void AddStall(Trade trade, Vec2 at, float yaw);
    void AddLandmark(const Prop& prop, Vec2 at, float yaw);
    void Place(const Prop& prop, Vec2 at, float yaw = 0, float scale = 1);
    void PlaceAtHeight(const Prop& prop, Vec3 position, float yaw = 0);
    void Strew(const std::vector<Prop>& kinds, const Spread& spread);

    // Named places.
    void Mark(std::string name, Vec2 at, float yaw = 0);
    void MarkAtSea(std::string name, Vec2 at, float yaw = 0);
    void AddAnglerStart(Vec2 at);
    void AddFishingSpot(Vec2 at, float yaw);
    // On the beach nearest to `near`, facing the water.
    void AddShoreFishingSpot(Vec2 near);

    // 1 away from every light, and less near one.
    float UnlitShare(Vec2 at) const;
    // Raises an error for a place where nobody can stand, or a fishing spot from which a walker's cast, however
    // strong, may come down on anything but open water.
    void CheckMarkers() const;

    std::string name;
    Vec3 origin;
    Terrain terrain;
    Soil soil;
    std::vector<District> districts;
    std::vector<Placement> placements;
    std::vector<Marker> markers;
    std::vector<Trail> trails;
    Outline lights;
    Mesh lava;
    float barrierRadius = 0;     // 0 for an island that is open from the start.
    float farCoarseness = 2.6f;  // How much wider its facets are from afar.

private:
    struct Deck {
        Vec3 from;
        Vec3 to;
        float width;
    };

    // A placement with solids, and what the proof of a cast needs of it: its inverse matrix, and how far its solids
    // reach from its origin.
    struct Obstacle {
        const Placement* placement;
        Mat4 toLocal;
        float bound;
    };
    // Where a walker's cast comes down, and what it meets there other than open water, if anything.
    struct CastEnd {
        std::string what;
        Vec3 where;
    };

    Vec3 Footing(Vec2 at) const;
    std::vector<Obstacle> Obstacles() const;
    CastEnd Cast(const std::vector<Obstacle>& obstacles, Vec3 feet, float yaw, float speed) const;
    bool HasRoom(Vec2 at, float radius) const;
    void AddNumberedMarker(const std::string& group, const std::string& stem, Vec2 at, float yaw);

    std::vector<Deck> _decks;
    Random _random{11};
};

}  // namespace assetgen
