#include "game/data/DataFishing.h"

namespace Game {

void DataFishing::Describe(host::Fields& field) {
    field("fishCaughtCount", _fishCaughtCount);
    field("streak", _streak);
    field("discoveredFish", _discoveredFish);
    field("fishCought", _fishCought);
    field("firstEpicTriggerAt", _firstEpicTriggerAt);
    field("hasCaughtFirstEpic", _hasCaughtFirstEpic);
}

void DataFishing::CoughtFish() {
    ++streak();
    ++fishCaughtCount();
    Save();
}

void DataFishing::FisingFailure() {
    streak() = 0;
    Save();
}

}  // namespace Game
