#pragma once

#include <string>
#include <vector>

#include "game/missions/MissionChain.h"

namespace Game {

// The texts of a running step's row in the mission list, filled in and refreshed whenever the step's progress moves.
struct MissionDataUpdate {
    std::string NameMissionChain;
    // The step's line, with its placeholders filled and its progress appended.
    std::string DescriptionMission;
    // One "+ line\n" to a hint line.
    std::string HintDes;
    Game::MissionType MissionType = Game::MissionType::MainMission;
    // Whether the row shows a mark, done or under way. Only the conditions that have one set it.
    bool UseToggle = false;
    bool StatusToggle = false;
    std::vector<MissionRewardBase> RewardList;
};

}  // namespace Game
