/*
 * Extends the unlock records with the starting rod's name, which also marks that the starter was
 * granted.
 */
#include "game/data/DataRod.h"

#include "game/data/FactoryRod.h"

namespace Game {

void DataRod::Describe(host::Fields& field) {
    UnlockBlock::Describe(field);
    field("current", _current);
}

void DataRod::Init() {
    UnlockBlock::Init();
    // A stored name means an earlier start did this.
    if (!_current.empty()) return;
    const FishingRodData& starter = *FactoryRod::fishingRodConfig().at(0);
    _current = starter.Name();
    starter.data().Unlock();
}

}  // namespace Game
