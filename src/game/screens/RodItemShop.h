#pragma once

#include "game/data/FishingRodData.h"
#include "game/screens/ItemShop.h"

namespace Game {

// An entry of the rod panel.
class RodItemShop : public ItemShop {
public:
    void InitItem(const FishingRodData& rod) { Init(rod.rodName); }
};

}  // namespace Game
