#pragma once

#include "game/screens/InventoryBaitOptionItem.h"

namespace Game {

// An entry of the bait panel. It is the bag's.
class BaitItemShop : public InventoryBaitOptionItem {};

}  // namespace Game
