#pragma once

#include "game/data/FindRecord.h"
#include "game/missions/MissionChain.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Game {

// The catalogue of mission chains.
class FactoryMission : public Kivro::ScriptableObjectSingleton<FactoryMission> {
public:
    void Describe(host::Fields& field) override { field("missionChainConfigs", _missionChainConfigs); }

    // Null for an id that the catalogue lacks.
    static std::shared_ptr<MissionChain> GetMissionChainByID(std::string_view id) {
        return FindRecord(instance()->_missionChainConfigs, &MissionChain::idChain, id);
    }

private:
    std::vector<std::shared_ptr<MissionChain>> _missionChainConfigs;
};

}  // namespace Game
