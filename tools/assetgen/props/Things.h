#pragma once

#include "assetgen/kit/Model.h"

// The small things that a player casts, lands and picks up.
namespace assetgen {

// Floats at y = 0.
Model Bobber();
// Flat, with its nose at the origin, facing +z. Clips: Normal, Swim.
Model FishShadow();
// Stands on y = 0 and opens towards +z. Clips: Closed, Open.
Model Chest();
// Stands on y = 0.
Model Suitcase();
// Centred.
Model LensShard();
// Lies on y = 0 round the origin, with a radius of 4/3.
Model ReachRing();

}  // namespace assetgen
