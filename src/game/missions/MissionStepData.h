#pragma once

#include <vector>

#include "game/missions/MissionCompletionCondition.h"
#include "host/content/Assets.h"

namespace Game {

// One step of a mission chain.
class MissionStepData : public host::Asset {
public:
    void Describe(host::Fields& field) override {
        field("missionName", missionName);
        field("conditionMissionCompletion", conditionMissionCompletion);
    }

    // The asset's name.
    std::string missionID;
    // Its line in the mission list.
    std::string missionName;
    std::vector<MissionCompletionCondition> conditionMissionCompletion;

private:
    void OnLoaded() override { missionID = Name(); }
};

}  // namespace Game
