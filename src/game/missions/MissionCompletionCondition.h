#pragma once

#include <memory>

#include "game/data/Enums.h"
#include "game/data/Fwd.h"

namespace host {
class Fields;
}

namespace Game {

enum class MissionConditionEnum {
    None,
    FishAmount,
    ReachLocation,
    Weather,
    UseBait,
    FishType,
    Talking,
    CoinAmountFishSell,
    DayAndNight,
    FishTypeNumberAtZone,
    StartMission,
    FishRarity,
    BuyRodItem,
    FishingZone,
    CollectMinigame,
    AmountFishSell,
    FishingBattle,
};

// Land a fish of this species.
struct FishTypeCompletionCondition {
    void Describe(host::Fields& field);

    std::shared_ptr<FishData> fishData;
};

// Land a fish of this rarity.
struct FishRarityCompletionCondition {
    void Describe(host::Fields& field);

    FishRarity fishRarity = FishRarity::Common;
};

// One thing that a step asks of the player. Its kind says which of the records counts.
struct MissionCompletionCondition {
    void Describe(host::Fields& field);

    MissionConditionEnum missionConditionEnum = MissionConditionEnum::None;
    FishTypeCompletionCondition fishType;
    FishRarityCompletionCondition fishRarity;
};

}  // namespace Game
