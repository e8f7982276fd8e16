#pragma once

#include "assetgen/kit/Model.h"

// Boats face +z and float at y = 0. Each has the nodes Hull, Seat (on the deck, under the driver) and Stern.
namespace assetgen {

Model Rowboat();
Model Sloop();
Model Trawler();
Model Speedboat();

}  // namespace assetgen
