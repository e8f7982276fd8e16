#pragma once

#include "assetgen/world/Island.h"

// The pictures that the ground's and the sea's shaders read.
namespace assetgen {

// An island's ground from above, kIslandReach each way from its middle. It holds smooth fields rather than colours, so
// that content/shaders/world/ground.glsl can cut sharp edges from them however near the camera is: red is growth,
// green is wear, blue is shadow, and alpha falls where lamps shine.
Image PaintGround(const Island& island);

// The whole sea from above. Red is the depth, green the nearness of something that breaks the surface, and blue is
// shadow. content/shaders/world/sea.glsl reads it.
Image PaintSeaChart(const std::vector<Island>& islands);

}  // namespace assetgen
