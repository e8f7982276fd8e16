#pragma once

#include "game/screens/ItemList.h"

namespace Game {

class InventoryFishOptionItem;
class Player;

// The bag's panel of caught fish, from which the player holds one up.
class InventoryFishOption : public ItemList {
public:
    // Holds the fish at this position in the bag, or puts it away if it is the picked one.
    void HoldingFish(size_t index);

private:
    void OnFirstFrame() override;
    void SetFishState(size_t index);
    void ClearSelection();

    host::Ref<Player> player;
    // In the bag's order.
    std::vector<host::Ref<InventoryFishOptionItem>> _itemBtns;
};

}  // namespace Game
