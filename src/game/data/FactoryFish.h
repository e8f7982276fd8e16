#pragma once

#include "game/data/FishData.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Game {

// The table of species. Entry 2 also stands in for a treasure chest on the hook.
class FactoryFish : public Kivro::ScriptableObjectSingleton<FactoryFish> {
public:
    void Describe(host::Fields& field) override;

    static const std::vector<std::shared_ptr<FishData>>& fishConfigs() { return instance()->_fishConfigs; }

    // Takes the balance values of each row, for this run. An unknown species is added.
    static void UpdateFishData(const std::vector<FishData>& rows);

private:
    std::vector<std::shared_ptr<FishData>> _fishConfigs;
};

}  // namespace Game
