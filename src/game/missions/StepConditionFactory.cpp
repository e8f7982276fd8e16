/*
 * Maps the kind of condition named by a mission's content to the class that checks it, and builds
 * that checker for one step. Construction passes on nothing but the step. The condition itself
 * reaches the checker later, as an argument of InitStepCondition and CheckStepCondition.
 */
#include "game/missions/StepConditionFactory.h"

#include "game/missions/StepCondition_Amount.h"
#include "game/missions/StepCondition_AmountFishSell.h"
#include "game/missions/StepCondition_BaitType.h"
#include "game/missions/StepCondition_BuyRodItem.h"
#include "game/missions/StepCondition_CoinAmount.h"
#include "game/missions/StepCondition_CollectMinigame.h"
#include "game/missions/StepCondition_DayAndNight.h"
#include "game/missions/StepCondition_FishRarity.h"
#include "game/missions/StepCondition_FishType.h"
#include "game/missions/StepCondition_FishTypeNumberAtZone.h"
#include "game/missions/StepCondition_FishingBattle.h"
#include "game/missions/StepCondition_FishingZone.h"
#include "game/missions/StepCondition_ReachLocation.h"
#include "game/missions/StepCondition_StartMission.h"
#include "game/missions/StepCondition_Talking.h"
#include "game/missions/StepCondition_WeatherType.h"
#include "host/core/Error.h"

namespace Game {

// The caller becomes the sole owner of the result. A call either returns a new checker or throws,
// so callers need no null check.
std::unique_ptr<StepConditionBase> CreateStepCondition(MissionConditionEnum kind, MissionStep& missionStep) {
    // There is no default label, so a compiler that warns of unhandled enumerators can point out a
    // new kind that has no case here.
    switch (kind) {
        using enum MissionConditionEnum;
        // Leaves the switch for the throw below, the path that a value matching no enumerator
        // takes too.
        case None: break;
        case FishAmount: return std::make_unique<StepCondition_Amount>(missionStep);
        case ReachLocation: return std::make_unique<StepCondition_ReachLocation>(missionStep);
        case Weather: return std::make_unique<StepCondition_WeatherType>(missionStep);
        case UseBait: return std::make_unique<StepCondition_BaitType>(missionStep);
        case FishType: return std::make_unique<StepCondition_FishType>(missionStep);
        case Talking: return std::make_unique<StepCondition_Talking>(missionStep);
        // Adds up the coins of sales, while AmountFishSell further down counts the fish sold.
        case CoinAmountFishSell: return std::make_unique<StepCondition_CoinAmount>(missionStep);
        case DayAndNight: return std::make_unique<StepCondition_DayAndNight>(missionStep);
        case FishTypeNumberAtZone: return std::make_unique<StepCondition_FishTypeNumberAtZone>(missionStep);
        case StartMission: return std::make_unique<StepCondition_StartMission>(missionStep);
        case FishRarity: return std::make_unique<StepCondition_FishRarity>(missionStep);
        case BuyRodItem: return std::make_unique<StepCondition_BuyRodItem>(missionStep);
        case FishingZone: return std::make_unique<StepCondition_FishingZone>(missionStep);
        case CollectMinigame: return std::make_unique<StepCondition_CollectMinigame>(missionStep);
        case AmountFishSell: return std::make_unique<StepCondition_AmountFishSell>(missionStep);
        case FishingBattle: return std::make_unique<StepCondition_FishingBattle>(missionStep);
    }
    throw host::Error("a condition of no kind");
}

}  // namespace Game
