#pragma once

#include "game/data/FishingRodData.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Game {

// The table of rods. Entry 0 is the one that the player starts with.
class FactoryRod : public Kivro::ScriptableObjectSingleton<FactoryRod> {
public:
    void Describe(host::Fields& field) override;

    static const std::vector<std::shared_ptr<FishingRodData>>& fishingRodConfig() {
        return instance()->_fishingRodConfig;
    }

    // Takes the balance values of each row, for this run. An unknown rod is dropped, and a row of the form Base leaves
    // its rod's form alone.
    static void UpdateRodData(const std::vector<FishingRodData>& rows);

private:
    std::vector<std::shared_ptr<FishingRodData>> _fishingRodConfig;
};

}  // namespace Game
