#pragma once

#include "assetgen/kit/Kit.h"

namespace assetgen {

// The meshes that surround the islands: Tile, Horizon, Floor, Clouds and Gulls. Their shaders move them.
Model Backdrop();

}  // namespace assetgen
