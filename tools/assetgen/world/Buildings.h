#pragma once

#include "assetgen/world/Prop.h"

// Houses, shops and the works of the harbour.
namespace assetgen {

struct HouseStyle {
    Colour walls = kCream;
    Colour roof = kCoral;
    Colour trim = kDeep;
    int storeys = 1;
};

enum class Trade { Fish, Tackle, Boats };

// Where a stall's keeper stands, in the stall's space: out in front, so that nothing hides them from a customer.
inline constexpr Vec3 kKeeperSpot{0, 0, 2.2f};

Prop House(std::string name, const HouseStyle& style);
// A thatched hut whose floor is at the origin; its stilts reach well down.
Prop StiltHut(std::string name, Colour walls);
Prop Stall(Trade trade);
Prop Lighthouse();
// The lamp room's glass and beams, and the boards that are nailed over it until it is repaired.
Mesh LighthouseLamp();
// Planking from the origin to `length` along +z and `rise` higher, on piles that reach `depth` down.
Prop Walkway(std::string name, float length, float width, float rise, float depth);

}  // namespace assetgen
