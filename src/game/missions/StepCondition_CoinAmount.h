#pragma once

#include "game/missions/ConditionProgress.h"
#include "game/missions/StepCondition_Counter.h"

namespace Game {

// The coins of every sale at the fish market.
struct SaleCoinCounting {
    using Event = Mission_Event_FishSellInfor;
    using Record = DataMoneyFishSell;
    static constexpr MissionConditionEnum kKind = MissionConditionEnum::CoinAmountFishSell;
    static constexpr std::string_view kKey = "CoinAmountFishSell";
    static constexpr std::string_view kFailure = "coin amout faild";
    static constexpr auto kCurrent = &Record::moneyCurrent;
    static constexpr auto kTarget = &Record::moneyTarget;
    static constexpr bool kOnlyWhileOthersHold = false;
    static int Target(const MissionCompletionCondition& condition) { return condition.coinAmountFishSell.amount; }
    static int Heard(const Event& sale) { return sale.CoinAdd; }
};

// Adds up the coins of every sale at the fish market, and ends the step at the target once the others hold.
class StepCondition_CoinAmount : public StepCondition_Counter<SaleCoinCounting> {
public:
    using StepCondition_Counter::StepCondition_Counter;
};

}  // namespace Game
