#pragma once

#include <memory>
#include <string_view>

#include "game/data/CaughtFish.h"
#include "game/data/Fwd.h"

namespace Game {

// The roll that chooses every fish in the game, and look-ups of records by name.
class FishingUltilities {
public:
    // Weighs the zone's fish by rarity, luck, bait, weather and time, and draws one; null if none can bite. The player
    // meets nothing above Rare until ten fish are landed, and then an Epic for certain.
    static std::shared_ptr<FishData> GetCaughtFish(const FishingZone* area, const BaitData& bait,
                                                   const FishingRodData& rod, Weather weather, FishTime time, bool log,
                                                   bool isPlayer);
    // Each is equally likely. Null if the zone has none.
    static std::shared_ptr<FishData> GetRandomFishByRarity(const FishingZone* area, FishRarity targetRarity);

    // These answer null for a name that the table lacks.
    static std::shared_ptr<FishData> GetFishByName(const CaughtFish& fish);
    static std::shared_ptr<FishingRodData> GetRodByName(std::string_view name);
    static std::shared_ptr<BaitData> GetBaitByName(std::string_view name);
};

}  // namespace Game
