/*
 * Turns the agent off in Init; on entry it prepares the fishing controller first and then casts.
 */
#include "game/anglers/AIStateFishing.h"

#include "game/anglers/AIFishingController.h"
#include "game/anglers/AINavmesh.h"
#include "host/nav/PathAgent.h"

namespace Game {

void AIStateFishing::Init() {
    _ai.agent->SetEnabled(false);
}

void AIStateFishing::OnStart() {
    _ai.aiFishing()->FishingInit();
    _ai.aiFishing()->CastRod();
}

}  // namespace Game
