/*
 * Counts arriving copies against one total shared by all runs under way, and stays registered for
 * lookup while enabled.
 */
#include "kivro/effects/LCollectDestination.h"

#include "kivro/effects/LCollectDestinationHelper.h"

namespace Kivro {

void LCollectDestination::Describe(host::Fields& field) {
    field("target", _target);
    field.Required("config", _config);
}

void LCollectDestination::ReturnBegin(int valueCount, int spawnCount) {
    _returnExpect += spawnCount;
    eventReturnBegin.Raise(valueCount);
}

void LCollectDestination::Return() {
    // With 3 copies expected, the arrivals report 1/3, 2/3 and 1. The last one clears both
    // counters, so the next run counts from 0.
    if (++_returnCount < _returnExpect) {
        eventReturn.Raise(static_cast<float>(_returnCount) / static_cast<float>(_returnExpect));
    } else {
        _returnCount = _returnExpect = 0;
        eventReturn.Raise(1);
    }
}

void LCollectDestination::OnEnable() {
    LCollectDestinationHelper::Push(*this);
}

void LCollectDestination::OnDisable() {
    LCollectDestinationHelper::Pop(*this);
}

}  // namespace Kivro
