#pragma once

#include <string>

#include "host/content/Fields.h"

namespace Game {

enum class MissionStatus { Idle, Start, Completion, Rewards, Done };

// Where a running chain stands.
struct MissionProgress {
    void Describe(host::Fields& field) {
        field("missionChainID", missionChainID);
        field("missionStepID", missionStepID);
        field("missionName", missionName);
        field("missionStatusCurrent", missionStatusCurrent);
    }

    std::string missionChainID;
    std::string missionStepID;
    std::string missionName;
    MissionStatus missionStatusCurrent = MissionStatus::Start;
};

}  // namespace Game
