/*
 * Indexes the configured chains by id once they are loaded, and answers look-ups from that index.
 * The list itself stays untouched, since the map sorts by id and would lose the configured order.
 */
#include "game/missions/FactoryMission.h"

#include "host/core/Error.h"

namespace Game {

void FactoryMission::Describe(host::Fields& field) {
    field("missionChainConfigs", _missionChainConfigs);
}

std::shared_ptr<MissionChain> FactoryMission::GetMissionChainByID(std::string_view idMissionChainInput) {
    const auto& chains = instance()->_missionDictTemp;
    const auto found = chains.find(idMissionChainInput);
    return found == chains.end() ? nullptr : found->second;
}

void FactoryMission::OnLoaded() {
    for (const auto& chain : _missionChainConfigs) {
        // For a repeated id, try_emplace inserts nothing and reports false.
        if (!_missionDictTemp.try_emplace(chain->idChain, chain).second) {
            throw host::Error("two chains have the id '{}'", chain->idChain);
        }
    }
}

}  // namespace Game
