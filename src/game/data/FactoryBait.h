#pragma once

#include "game/data/BaitData.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Game {

// The table of bait. A record's position is its Bait value, so entry 0 stands for no bait.
class FactoryBait : public Kivro::ScriptableObjectSingleton<FactoryBait> {
public:
    void Describe(host::Fields& field) override;

    static const std::vector<std::shared_ptr<BaitData>>& baitConfigs() { return instance()->_baitConfigs; }

    // Takes the balance values of each row, for this run. An unknown kind is added.
    static void UpdateBaitData(const std::vector<BaitData>& rows);

private:
    std::vector<std::shared_ptr<BaitData>> _baitConfigs;
};

}  // namespace Game
