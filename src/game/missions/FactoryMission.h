#pragma once

#include <map>

#include "game/missions/MissionChain.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Game {

// The catalogue of mission chains. Its order is the order in which chains are offered.
class FactoryMission : public Kivro::ScriptableObjectSingleton<FactoryMission> {
public:
    void Describe(host::Fields& field) override;

    // Null for an id that the catalogue lacks.
    static std::shared_ptr<MissionChain> GetMissionChainByID(std::string_view idMissionChainInput);
    static const std::vector<std::shared_ptr<MissionChain>>& missionChainConfigs() {
        return instance()->_missionChainConfigs;
    }

private:
    // Two chains with one id are refused here.
    void OnLoaded() override;

    std::vector<std::shared_ptr<MissionChain>> _missionChainConfigs;
    std::map<std::string, std::shared_ptr<MissionChain>, std::less<>> _missionDictTemp;
};

}  // namespace Game
