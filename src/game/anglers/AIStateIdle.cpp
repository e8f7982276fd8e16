/*
 * Sets the animator's velocity to zero on entry, ending the walk that the chase state began.
 */
#include "game/anglers/AIStateIdle.h"

#include "game/anglers/AINavmesh.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"

namespace Game {

void AIStateIdle::OnStart() {
    _ai.character().animator->SetVelocity(0);
}

}  // namespace Game
