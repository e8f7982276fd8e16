#pragma once

#include "game/missions/MissionProgress.h"
#include "kivro/data/LDataBlock.h"

namespace Game {

// The ids of the chains that wait, run and are done. An id is in at most one of the three.
struct MissionDataSave {
    void Describe(host::Fields& field);

    std::vector<std::string> idMissionChainIdle;
    std::map<std::string, MissionProgress, std::less<>> idMissionChainDoing;
    std::vector<std::string> idMissionChainDone;
};

// The saved progress of the story. None of these operations saves by itself.
class DataMission : public Kivro::LDataBlock<DataMission> {
public:
    void Describe(host::Fields& field) override { field("missionDataSave", _missionDataSave); }

    // Only for a chain that is not known yet.
    static void SetMissionChainIdle(const std::string& id);
    static void SetMissionChainDoing(const std::string& id, MissionProgress progress);
    static void SetMissionChainDone(const std::string& id);

    static const std::vector<std::string>& GetIDsMissionIdle() { return Chains().idMissionChainIdle; }
    static std::vector<std::string> GetIDsMissionDoing();
    static const std::vector<std::string>& GetIDsMissionDone() { return Chains().idMissionChainDone; }
    static bool CheckIdsMissionChainDone(std::string_view id);
    // Null unless the chain is running.
    static MissionProgress* GetMissionProgressMissionDoing(std::string_view id);

private:
    static MissionDataSave& Chains() { return instance()._missionDataSave; }

    MissionDataSave _missionDataSave;
};

}  // namespace Game
