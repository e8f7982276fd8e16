#pragma once

#include "assetgen/characters/Rig.h"

namespace assetgen {

// The skinned meshes of the cast: the player, the harbourmaster, the fishmonger, the tackle seller, the boatwright,
// the rival and two passers-by, in that order.
std::vector<Mesh> Outfits(const Rig& rig);

}  // namespace assetgen
