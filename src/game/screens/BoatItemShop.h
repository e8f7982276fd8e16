#pragma once

#include "game/data/BoatData.h"
#include "game/screens/ItemShop.h"

namespace Game {

// An entry of the boat panel.
class BoatItemShop : public ItemShop {
public:
    void InitItem(const BoatData& boat) { Init(boat.boatName); }
};

}  // namespace Game
