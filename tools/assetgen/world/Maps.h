#pragma once

#include "assetgen/world/Island.h"

// The pictures that the ground's and the sea's shaders read.
namespace assetgen {

// The colour of the deep sea floor, which every island's slopes fade into.
inline constexpr Colour kAbyss = Hex(0x2B7FA8);

// An island's ground from above, kIslandReach each way from its middle: sand, turf, trails and the props' shadows.
Image PaintGround(const Island& island);

// The whole sea from above. Red is the depth, green the nearness of something that breaks the surface, and blue is
// shadow. content/shaders/sea.glsl reads it.
Image PaintSeaChart(const std::vector<Island>& islands);

}  // namespace assetgen
