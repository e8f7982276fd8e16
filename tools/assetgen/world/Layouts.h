#pragma once

#include "assetgen/world/Island.h"

// The level design: everything that stands on each island, and every place that the game knows by name.
namespace assetgen {

Island GullHarbour();
Island CoralKey();
Island EmberIsle();

}  // namespace assetgen
