#pragma once

#include <memory>
#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "game/data/ObjectStateData.h"
#include "host/content/Asset.h"

namespace Game {

// One species of fish.
class FishData : public host::Asset {
public:
    void Describe(host::Fields& field) override;

    ObjectStateData& data() const;

    // How much likelier a bite is in these conditions.
    float GetWeatherModifier(Weather current) const;
    float GetTimeModifier(FishTime current) const;
    float GetLocationModifier(const FishingZone& zone) const;

    std::string fishName;
    // A species that only the spreadsheet knows has neither of these.
    std::shared_ptr<host::Template> model;
    std::shared_ptr<host::Sprite> sprite;

    FishRarity rality = FishRarity::Common;
    Weather weather = Weather::All;
    FishTime timeOfDay = FishTime::All;
    Bait bait = Bait::Empty;
    FishSize size = FishSize::Small;

    // Its pull and its stamina on the reel.
    float power = 0;
    float resilience = 80;

    // In kilograms, and cash for each of them.
    float weightMin = 0;
    float weightMax = 0;
    float pircePerWeight = 1;
};

}  // namespace Game
