/*
 * Keeps the chains' ids as they pass from idle through running to done, with progress stored only
 * for the running ones. The setters and look-ups all work on the one record behind Chains().
 */
#include "game/missions/DataMission.h"

namespace Game {

void MissionDataSave::Describe(host::Fields& field) {
    field("idMissionChainIdle", idMissionChainIdle);
    field("idMissionChainDoing", idMissionChainDoing);
    field("idMissionChainDone", idMissionChainDone);
}

void DataMission::SetMissionChainIdle(const std::string& id) {
    const bool isKnown = std::ranges::count(GetIDsMissionIdle(), id) > 0 || GetMissionProgressMissionDoing(id) ||
                         CheckIdsMissionChainDone(id);
    if (!isKnown) Chains().idMissionChainIdle.push_back(id);
}

// Starting a chain that already runs replaces its progress.
void DataMission::SetMissionChainDoing(const std::string& id, MissionProgress progress) {
    // By the map's own key, because `id` may be the very entry that is erased.
    const auto running = Chains().idMissionChainDoing.insert_or_assign(id, std::move(progress)).first;
    std::erase(Chains().idMissionChainIdle, running->first);
}

void DataMission::SetMissionChainDone(const std::string& id) {
    if (!CheckIdsMissionChainDone(id)) Chains().idMissionChainDone.push_back(id);
    // The progress goes with the entry, so pointers to it from GetMissionProgressMissionDoing end
    // here.
    Chains().idMissionChainDoing.erase(std::string(id));
    host::Log::Info("MISSION DONE {}", GetIDsMissionDone().size());
}

// A copy, in order of id, so a caller may start or end chains while looping over it.
std::vector<std::string> DataMission::GetIDsMissionDoing() {
    std::vector<std::string> ids;
    for (const auto& [id, progress] : Chains().idMissionChainDoing) ids.push_back(id);
    return ids;
}

bool DataMission::CheckIdsMissionChainDone(std::string_view id) {
    return std::ranges::count(GetIDsMissionDone(), id) > 0;
}

MissionProgress* DataMission::GetMissionProgressMissionDoing(std::string_view id) {
    const auto found = Chains().idMissionChainDoing.find(id);
    // Points into the map: starting or ending other chains leaves it valid.
    return found == Chains().idMissionChainDoing.end() ? nullptr : &found->second;
}

}  // namespace Game
