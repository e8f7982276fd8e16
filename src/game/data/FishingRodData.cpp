/*
 * Binds a rod's fields and answers two questions from the saved rod data: what its unlock state
 * is, and whether it is the one in use. Neither answer is stored in the record, so both follow the
 * saved data.
 */
#include "game/data/FishingRodData.h"

#include "game/data/DataRod.h"
#include "game/data/FishingZone.h"
#include "host/content/Assets.h"
#include "host/render/Sprite.h"
#include "kivro/audio/AudioConfig.h"

namespace Game {

void FishingRodData::Describe(host::Fields& field) {
    field("rodName", rodName);
    field("rality", rality);
    field("obtainedForm", obtainedForm);
    field("map", map);
    field("sprite", sprite);
    field("castSfx", castSfx);
    field("lineColor", lineColor);
    field("cost", cost);
    field("lure", lure);
    field("luck", luck);
    field("control", control);
    field("resilience", resilience);
    field("maxWeightHolding", maxWeightHolding);
}

ObjectStateData& FishingRodData::data() const {
    return DataRod::Get(rodName);
}

bool FishingRodData::IsCurrent() const {
    // Matches by Name(), whereas data() looks up by rodName.
    return DataRod::current() == Name();
}

}  // namespace Game
