/*
 * Merges rows of balance values into the species table, matching them by fishName. Known records
 * change in place, so pointers to them stay good.
 */
#include "game/data/FactoryFish.h"

#include "game/data/FindRecord.h"
#include "host/core/Log.h"

namespace Game {

void FactoryFish::Describe(host::Fields& field) {
    field("fishConfigs", _fishConfigs);
}

void FactoryFish::UpdateFishData(const std::vector<FishData>& rows) {
    for (const FishData& row : rows) {
        const std::shared_ptr<FishData> fish = FindRecord(fishConfigs(), &FishData::fishName, row.fishName);
        if (!fish) {
            // A new species takes the whole row and goes last, which leaves earlier positions
            // unmoved. A second row of the same name then finds this record and updates it.
            instance()->_fishConfigs.push_back(std::make_shared<FishData>(row));
            continue;
        }
        fish->rality = row.rality;
        fish->weather = row.weather;
        fish->timeOfDay = row.timeOfDay;
        fish->bait = row.bait;
        fish->power = row.power;
        fish->resilience = row.resilience;
        fish->weightMin = row.weightMin;
        fish->weightMax = row.weightMax;
        fish->pircePerWeight = row.pircePerWeight;
    }
    host::Log::Info("Updated {} fishs in FactoryFish!", rows.size());
}

}  // namespace Game
