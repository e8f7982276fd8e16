#pragma once

#include "game/anglers/AIAngler.h"
#include "game/anglers/AIStateChase.h"
#include "game/anglers/AIStateFishing.h"
#include "game/anglers/AIStateIdle.h"
#include "game/anglers/AIStateShowFish.h"

namespace host {
class PathAgent;
}

namespace Game {

class AIBoat;
class CharacterRenderer;
class Player;

// One of the anglers who people the islands. It walks the navigation mesh; AIManager tells it what kind it is.
class AINavmesh : public AIAngler {
public:
    void Describe(host::Fields& field) override;

    void Init(AIType type, host::Ref<AIManager> manager, Waypoints wp) override;
    void Idle() { _stateMachine.ChangeState(State::Idle); }
    // On arrival it faces as the target does.
    void Chase(host::Transform& target);
    // Carries a rare fish from one spot near the player to the next, and then leaves.
    void RunAround(Player& player, float maxDistance);
    void StartAutoDestroy(float minTime, float maxTime);
    // Exclaims at another angler's big catch.
    void ReactionBigFishCatch();

    void ShowFish() override;
    void FishingResultNotice(const FishData& data) override;

    State CurrentState() const { return _stateMachine.CurrentState(); }
    // Whether its path has ended or is about to.
    bool IsAtDestination() const;
    const std::shared_ptr<FishData>& curShowData() const { return _curShowData; }
    CharacterRenderer& rend() const { return *_renderer; }
    AIBoat& aiBoat() const { return *_aiBoat; }

    host::Ref<host::PathAgent> agent;
    host::Ref<host::Transform> targetChase;
    // Raised at every reaction to a big catch, for whoever watches the anglers: its label may already show the same
    // exclamation, and then shows it again from the start.
    host::Event<> eventReaction;

private:
    void OnFirstFrame() override;
    void OnFrame() override { _stateMachine.Update(); }
    void EnterFishing() override { _stateMachine.ChangeState(State::Fishing); }

    void InitStateMachine();
    void OnChaseComplete();
    void SettleDownToFish();
    bool IsWaitingToCast() const;
    host::Routine Parade(host::Ref<Player> player, float maxDistance);
    host::Routine LeaveAfter(float seconds, bool logsIt);

    host::Ref<CharacterRenderer> _renderer;
    host::Ref<AIBoat> _aiBoat;

    AIStateIdle _stateIdle{*this};
    AIStateChase _stateChase{*this};
    AIStateFishing _stateFishing{*this};
    AIStateShowFish _stateShowFish{*this};
    Kivro::StateMachine<State> _stateMachine;

    std::shared_ptr<FishData> _curShowData;
    host::RoutineHandle _autoDestroyCoroutine;
};

}  // namespace Game
