#pragma once

#include "game/data/BoatData.h"
#include "game/data/FindRecord.h"
#include "kivro/core/ScriptableObjectSingleton.h"

// The table of boats, the cheapest first.
class FactoryBoat : public Kivro::ScriptableObjectSingleton<FactoryBoat> {
public:
    void Describe(host::Fields& field) override { field("boatConfigs", _boatConfigs); }

    static const std::vector<std::shared_ptr<BoatData>>& boatConfigs() { return instance()->_boatConfigs; }

    // Null if there is no boat of exactly this name.
    static std::shared_ptr<BoatData> GetBoatDataByID(std::string_view boatName) {
        return boatName.empty() ? nullptr : Game::FindRecord(boatConfigs(), &BoatData::boatName, boatName);
    }

private:
    std::vector<std::shared_ptr<BoatData>> _boatConfigs;
};
