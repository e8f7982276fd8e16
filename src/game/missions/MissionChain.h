#pragma once

#include "game/missions/MissionStepData.h"

namespace Game {

enum class MissionType { MainMission, SubMission };

// A mission: steps that are played in order, once the chains before it are done.
//
// A chain is a file of content/missions, and its file name is its id. See MissionChain_1_1.yaml for the form.
class MissionChain : public host::Asset {
public:
    void Describe(host::Fields& field) override;

    // The first step for an empty id; otherwise the step of that id, or null.
    std::shared_ptr<MissionStepData> GetMissionDataByMissionID(std::string_view missionIDInput) const;
    // 0 for an empty id, and for one that no step has.
    int GetIndexMissionStepByID(std::string_view missionIDInputCurrent) const;
    // Null after the last step; the first step for an empty id, and for one that no step has.
    std::shared_ptr<MissionStepData> GetNextMissionData(std::string_view missionIDInputCurrent) const;
    std::vector<std::string> GetListIdMissionDoneToActive() const;

    // The asset's name, by which the save knows it.
    std::string idChain;
    host::Phrase missionChainName;
    MissionType missionType = MissionType::MainMission;
    // The chains that must be done before this one starts.
    std::vector<std::shared_ptr<MissionChain>> conditionMissionDoneActive;
    std::vector<std::shared_ptr<MissionStepData>> missionStepDatas;

private:
    void OnLoaded() override;
};

}  // namespace Game
