/*
 * Starts the walking animation, then waits each update for the agent to arrive and come to rest.
 * It then takes over the target's rotation and raises eventComplete, which AINavmesh answers by
 * going idle.
 */
#include "game/anglers/AIStateChase.h"

#include "game/anglers/AINavmesh.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "host/nav/PathAgent.h"

namespace Game {

void AIStateChase::OnStart() {
    _ai.character().animator->SetVelocity(1);
}

void AIStateChase::OnUpdate() {
    constexpr float kRestingSpeedSquared = 0.01f;
    host::PathAgent& agent = *_ai.agent;
    if (!agent.IsEnabled() || !_ai.IsAtDestination()) return;
    // An agent within the stopping distance may still be moving: speed 0.2 squares to 0.04 and
    // keeps the walk going, while 0.05 squares to 0.0025 and ends it.
    if (agent.HasPath() && host::LengthSquared(agent.Velocity()) >= kRestingSpeedSquared) return;
    agent.GetTransform().SetLocalRotation(_ai.targetChase->LocalRotation());
    eventComplete.Raise();
}

}  // namespace Game
