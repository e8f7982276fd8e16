#pragma once

#include "kivro/core/StateMachine.h"

namespace Game {

class AINavmesh;

// An angler stands still.
class AIStateIdle : public Kivro::IStateMachine {
public:
    explicit AIStateIdle(AINavmesh& ai) : _ai(ai) {}

    void OnStart() override;

private:
    AINavmesh& _ai;
};

}  // namespace Game
