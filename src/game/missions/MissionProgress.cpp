/*
 * Binds a chain's saved place, with the records its conditions have counted, to the names of its
 * fields.
 */
#include "game/missions/MissionProgress.h"

namespace Game {

void MissionProgress::Describe(host::Fields& field) {
    field("missionChainID", missionChainID);
    field("missionStepID", missionStepID);
    field("missionName", missionName);
    field("missionStatusCurrent", missionStatusCurrent);
    field("data", data);
}

}  // namespace Game
