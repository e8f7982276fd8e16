#pragma once

#include <memory>
#include <string>

#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "host/content/Fields.h"

namespace Game {

// What the counting conditions have counted, kept in the step's progress under the name of the condition's kind so
// that a resumed step goes on from there, with the target it started with.

struct DataAmountFish {
    void Describe(host::Fields& field) {
        field("amountFishCurrent", amountFishCurrent);
        field("amountFishTarget", amountFishTarget);
    }

    int amountFishCurrent = 0;
    int amountFishTarget = 0;
};

struct DataMoneyFishSell {
    void Describe(host::Fields& field) {
        field("moneyCurrent", moneyCurrent);
        field("moneyTarget", moneyTarget);
    }

    int moneyCurrent = 0;
    int moneyTarget = 0;
};

struct DataAmountFishSell {
    void Describe(host::Fields& field) {
        field("fishNumberSellCurrent", fishNumberSellCurrent);
        field("fishNumberSellTarget", fishNumberSellTarget);
    }

    int fishNumberSellCurrent = 0;
    int fishNumberSellTarget = 0;
};

// What the other conditions keep while their step runs. They are not saved: a resumed step starts them afresh.

// The latest catch's species.
struct DataFishTypeMission {
    std::string FishName;
};

// The bait of the latest catch, Empty for none.
struct DataUseBaitType {
    Bait baitCurrent = Bait::Empty;
};

// The latest catch's rarity; Common before the first.
struct DataFishRarity {
    FishRarity fishRarityValue = FishRarity::Common;
};

// The latest catch, whose species decides whether it came from the right zone.
struct DataFishingZoneMission {
    std::shared_ptr<FishData> FishDataCurrent;
};

// The rod whose purchase ends the step.
struct DataBuyRodItemMission {
    std::string RodName;
};

// The census: the species of the zones that have been discovered, of how many are asked for.
struct DataNumberOfFishType {
    int numberCurrent = 0;
    int numberTarget = 0;
};

}  // namespace Game
