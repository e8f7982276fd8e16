#pragma once

#include <memory>
#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "game/data/ObjectStateData.h"
#include "host/content/Asset.h"
#include "host/core/Color.h"

namespace Game {

// One fishing rod.
class FishingRodData : public host::Asset {
public:
    void Describe(host::Fields& field) override;

    ObjectStateData& data() const;
    bool IsCurrent() const;

    std::string rodName;
    RodRarity rality = RodRarity::Base;
    RodObtainedForm obtainedForm = RodObtainedForm::Base;
    // The zone that it belongs to.
    std::shared_ptr<FishingZone> map;
    std::shared_ptr<host::Sprite> sprite;
    std::shared_ptr<Kivro::AudioConfig> castSfx;
    host::Color lineColor;

    // Cash, or a number of ads; see RodObtainedForm.
    int cost = 0;
    // By how many percent the wait for a bite is shorter.
    float lure = 0;
    float luck = 0;
    float control = 0;
    float resilience = 0;
    float maxWeightHolding = 0;
};

}  // namespace Game
