#include "game/missions/MissionCompletionCondition.h"

#include "game/data/FishData.h"
#include "host/content/Assets.h"

namespace Game {

void FishTypeCompletionCondition::Describe(host::Fields& field) {
    field.Required("fishData", fishData);
}

void FishRarityCompletionCondition::Describe(host::Fields& field) {
    field("fishRarity", fishRarity);
}

void MissionCompletionCondition::Describe(host::Fields& field) {
    field("missionConditionEnum", missionConditionEnum);
    field.Check(missionConditionEnum != MissionConditionEnum::None, "missionConditionEnum", "must name a kind");
    field("fishType", fishType);
    field.Check(missionConditionEnum != MissionConditionEnum::FishType || fishType.fishData, "fishType",
                "must name a species");
    field("fishRarity", fishRarity);
}

}  // namespace Game
