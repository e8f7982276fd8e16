#pragma once

#include "kivro/core/StateMachine.h"

namespace Game {

class AINavmesh;

// An angler walks to its target.
class AIStateChase : public Kivro::IStateMachine {
public:
    explicit AIStateChase(AINavmesh& ai) : _ai(ai) {}

    void OnStart() override;
    void OnUpdate() override;

    // On arrival.
    host::Event<> eventComplete;

private:
    AINavmesh& _ai;
};

}  // namespace Game
