/*
 * Binds a species' fields, finds its unlock state by name and rates how well given conditions suit
 * it. Each of the three modifiers is a factor that is 1 when the condition does not match, so it
 * can only raise a chance that it multiplies.
 */
#include "game/data/FishData.h"

#include <algorithm>
#include "game/data/DataFish.h"
#include "game/data/FishingZone.h"
#include "host/content/Assets.h"
#include "host/render/Sprite.h"
#include "host/scene/Template.h"

namespace Game {

namespace {

constexpr float kFavouredWeatherBonus = 1.1f;
constexpr float kFavouredTimeBonus = 1.5f;
constexpr float kHomeZoneBonus = 1.5f;

}  // namespace

void FishData::Describe(host::Fields& field) {
    field("fishName", fishName);
    field("model", model);
    field("sprite", sprite);
    field("rality", rality);
    field("weather", weather);
    field("timeOfDay", timeOfDay);
    field("bait", bait);
    field("size", size);
    field("power", power);
    field("resilience", resilience);
    field("weightMin", weightMin);
    field("weightMax", weightMax);
    field("pircePerWeight", pircePerWeight);
}

// Returns a reference, so Unlock() on the result changes the stored state even though this method
// is const.
ObjectStateData& FishData::data() const {
    return DataFish::Get(fishName);
}

float FishData::GetWeatherModifier(Weather current) const {
    // The comparison is exact: a species set to All gets 1 under any specific weather.
    return current == weather ? kFavouredWeatherBonus : 1;
}

float FishData::GetTimeModifier(FishTime current) const {
    return current == timeOfDay ? kFavouredTimeBonus : 1;
}

float FishData::GetLocationModifier(const FishingZone& zone) const {
    const bool livesThere =
        std::ranges::any_of(zone.listFishs(), [this](const auto& fish) { return fish.get() == this; });
    return livesThere ? kHomeZoneBonus : 1;
}

}  // namespace Game
