#include "game/fishing/FishingUltilities.h"

#include "game/data/FactoryBait.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "game/data/FindRecord.h"

namespace Game {

std::shared_ptr<FishData> FishingUltilities::GetFishByName(const CaughtFish& fish) {
    return FindRecord(FactoryFish::fishConfigs(), &FishData::fishName, fish.fishName);
}

std::shared_ptr<FishingRodData> FishingUltilities::GetRodByName(std::string_view name) {
    return FindRecord(FactoryRod::fishingRodConfig(), &FishingRodData::rodName, name);
}

std::shared_ptr<BaitData> FishingUltilities::GetBaitByName(std::string_view name) {
    return FindRecord(FactoryBait::baitConfigs(), &BaitData::bait, host::ParseEnum<Bait>(name));
}

}  // namespace Game
