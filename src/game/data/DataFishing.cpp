/*
 * Records catches, losses and the one fish on its way to the bag. A win goes through OweFish,
 * CoughtFish and BagOwedFish, each of which saves its step.
 */
#include "game/data/DataFishing.h"

#include <utility>

namespace Game {

void DataFishing::Describe(host::Fields& field) {
    field("fishCaughtCount", _fishCaughtCount);
    field("streak", _streak);
    field("discoveredFish", _discoveredFish);
    field("fishCought", _fishCought);
    field("firstEpicTriggerAt", _firstEpicTriggerAt);
    field("hasCaughtFirstEpic", _hasCaughtFirstEpic);
    field("fishOwed", _fishOwed);
    field("isOwedFishCounted", _isOwedFishCounted);
}

void DataFishing::CoughtFish() {
    ++streak();
    ++fishCaughtCount();
    // The mark lets a later start see that this fish is already in the streak and the total.
    if (fishOwed()) isOwedFishCounted() = true;
    Save();
}

void DataFishing::FisingFailure() {
    streak() = 0;
    Save();
}

void DataFishing::OweFish(const CaughtFish& fish) {
    fishOwed() = fish;
    isOwedFishCounted() = false;
    Save();
}

void DataFishing::BagOwedFish() {
    if (!fishOwed()) return;
    // The exchange empties the slot as the fish enters the bag, so the save below holds it in one
    // place only.
    fishCought().push_back(*std::exchange(fishOwed(), std::nullopt));
    isOwedFishCounted() = false;
    Save();
}

}  // namespace Game
