#pragma once

#include "assetgen/kit/Kit.h"

namespace assetgen {

// The meshes that surround the islands: Tile, Horizon, Floor and Clouds. All but the tile are centred on the camera by
// their shaders.
Model Backdrop();

}  // namespace assetgen
