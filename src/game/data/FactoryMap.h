#pragma once

#include "game/data/FishingZone.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Game {

// The table of zones, in the order of the bestiary's tabs. Entry 0 stands for all of them.
class FactoryMap : public Kivro::ScriptableObjectSingleton<FactoryMap> {
public:
    void Describe(host::Fields& field) override { field("mapConfigs", _mapConfigs); }

    static const std::vector<std::shared_ptr<FishingZone>>& mapConfigs() { return instance()->_mapConfigs; }

private:
    std::vector<std::shared_ptr<FishingZone>> _mapConfigs;
};

}  // namespace Game
