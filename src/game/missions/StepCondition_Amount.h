#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepCondition_Counter.h"

namespace Game {

// The fish landed while every other condition of the step holds.
struct CatchCounting {
    using Event = Mission_Event_FishingInfor;
    using Record = DataAmountFish;
    static constexpr MissionConditionEnum kKind = MissionConditionEnum::FishAmount;
    static constexpr std::string_view kKey = "FishAmount";
    static constexpr std::string_view kFailure = "fish amout faild";
    static constexpr auto kCurrent = &Record::amountFishCurrent;
    static constexpr auto kTarget = &Record::amountFishTarget;
    static constexpr bool kOnlyWhileOthersHold = true;
    static int Target(const MissionCompletionCondition& condition) { return condition.fishingAmount.amount; }
    static int Heard(const Event&) { return 1; }
};

// Counts the fish landed while every other condition of the step holds, and ends the step at the target.
class StepCondition_Amount : public StepCondition_Counter<CatchCounting> {
public:
    using StepCondition_Counter::StepCondition_Counter;
};

}  // namespace Game
