#pragma once

#include <string>
#include "game/data/Enums.h"

namespace host {
class Fields;
}

namespace Game {

// One landed fish in the bag.
struct CaughtFish {
    void Describe(host::Fields& field);

    std::string fishName;
    FishSize size = FishSize::Small;
    FishRarity rality = FishRarity::Common;
    // In kilograms.
    float weight = 0;
    float price = 0;
};

}  // namespace Game
