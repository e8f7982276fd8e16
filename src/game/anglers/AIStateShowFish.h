#pragma once

#include "kivro/core/StateMachine.h"

namespace Game {

class AINavmesh;

// An angler holds up a fish.
class AIStateShowFish : public Kivro::IStateMachine {
public:
    explicit AIStateShowFish(AINavmesh& ai) : _ai(ai) {}

    void OnStart() override;

private:
    AINavmesh& _ai;
};

}  // namespace Game
