#pragma once

#include "kivro/core/StateMachine.h"

namespace Game {

class AINavmesh;

// An angler's line is out. Entering this state casts.
class AIStateFishing : public Kivro::IStateMachine {
public:
    explicit AIStateFishing(AINavmesh& ai) : _ai(ai) {}

    void Init() override;
    void OnStart() override;

private:
    AINavmesh& _ai;
};

}  // namespace Game
