#pragma once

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

}  // namespace Game
