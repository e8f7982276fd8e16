#pragma once

#include <memory>
#include <string_view>

#include "game/data/CaughtFish.h"
#include "game/data/Fwd.h"

namespace Game {

// Look-ups of records by name.
class FishingUltilities {
public:
    // These answer null for a name that the table lacks.
    static std::shared_ptr<FishData> GetFishByName(const CaughtFish& fish);
    static std::shared_ptr<FishingRodData> GetRodByName(std::string_view name);
    static std::shared_ptr<BaitData> GetBaitByName(std::string_view name);
};

}  // namespace Game
