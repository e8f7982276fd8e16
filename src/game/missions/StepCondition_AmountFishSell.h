#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepCondition_Counter.h"
#include "host/core/Log.h"

namespace Game {

// The fish of every sale at the fish market.
struct SaleFishCounting {
    using Event = Mission_Event_FishSellInfor;
    using Record = DataAmountFishSell;
    static constexpr MissionConditionEnum kKind = MissionConditionEnum::AmountFishSell;
    static constexpr std::string_view kKey = "AmountFishSell";
    static constexpr std::string_view kFailure = "amount fish sell faild";
    static constexpr auto kCurrent = &Record::fishNumberSellCurrent;
    static constexpr auto kTarget = &Record::fishNumberSellTarget;
    static constexpr bool kOnlyWhileOthersHold = false;
    static int Target(const MissionCompletionCondition& condition) { return condition.amountFishSell.amountSell; }
    static int Heard(const Event& sale) {
        host::Log::Info("amount fish sell {}", sale.FishNumberSell);
        return sale.FishNumberSell;
    }
};

// Counts the fish sold at the fish market, and ends the step at the target once the others hold.
class StepCondition_AmountFishSell : public StepCondition_Counter<SaleFishCounting> {
public:
    using StepCondition_Counter::StepCondition_Counter;
};

}  // namespace Game
