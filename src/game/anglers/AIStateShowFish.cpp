/*
 * Holds up the fish in curShowData on entry, or does nothing without one.
 */
#include "game/anglers/AIStateShowFish.h"

#include "game/anglers/AINavmesh.h"
#include "game/fishing/ShowOff.h"

namespace Game {

void AIStateShowFish::OnStart() {
    if (_ai.curShowData()) ShowOff::HoldUp(_ai.character(), *_ai.curShowData());
}

}  // namespace Game
