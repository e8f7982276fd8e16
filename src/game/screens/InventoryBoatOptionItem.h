/*
 * Keeps the boat's name as an identifier beside the card's picture, so that the panel can match it
 * with the saved boat.
 */
#pragma once

#include "game/data/BoatData.h"
#include "game/screens/InventoryItem.h"

namespace Game {

// A boat in the bag.
class InventoryBoatOptionItem : public InventoryItem {
public:
    void Init(const BoatData& boat) {
        _boatStringID = boat.boatName;
        Show(boat.boatName, boat.boatImage);
    }

    const std::string& GetBoatStringID() const { return _boatStringID; }

private:
    std::string _boatStringID;
};

}  // namespace Game
