#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/core/Enum.h"
#include "host/core/Error.h"
#include "host/core/Event.h"
#include "kivro/core/IStateMachine.h"

namespace Kivro {

// States keyed by the values of an enumeration. Its owner calls Update.
template <class TLabel>
class StateMachine {
public:
    using Action = std::function<void()>;

    // Replaces the state of that label; if that is the current one, from the next change.
    void AddState(TLabel label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        stateDictionary[label] =
            std::make_shared<State>(State{label, std::move(onStart), std::move(onUpdate), std::move(onStop)});
    }

    // The state object, like a sub-machine, must outlive this machine.
    void AddState(TLabel label, IStateMachine& state) {
        state.Init();
        AddState(
            label, [&state] { state.OnStart(); }, [&state] { state.OnUpdate(); }, [&state] { state.OnStop(); });
    }

    template <class TSubLabel>
    void AddState(TLabel label, StateMachine<TSubLabel>& subMachine, TSubLabel startLabel) {
        AddState(
            label, [&subMachine, startLabel] { subMachine.ChangeState(startLabel); },
            [&subMachine] { subMachine.Update(); });
    }

    // Stops and starts even if the label is the current one. An unknown label raises an Error, after the stop.
    void ChangeState(TLabel label) {
        previousState = currentState;
        Run(currentState, &State::onStop);
        const auto found = stateDictionary.find(label);
        if (found == stateDictionary.end()) throw host::Error("the state {} was never added", host::EnumName(label));
        currentState = found->second;
        Run(currentState, &State::onStart);
        OnStateChanged.Raise();
    }

    void SetCurrentState(TLabel label) { ChangeState(label); }

    void Update() { Run(currentState, &State::onUpdate); }

    // These raise an Error before the first change.
    TLabel CurrentState() const {
        if (!currentState) throw host::Error("the state machine has not been started");
        return currentState->label;
    }
    TLabel PreviousState() const { return previousState ? previousState->label : CurrentState(); }
    std::string ToString() const { return std::string(host::EnumName(CurrentState())); }

    host::Event<> OnStateChanged;

private:
    struct State {
        TLabel label;
        Action onStart;
        Action onUpdate;
        Action onStop;
    };

    // By value, because the action may replace its own state.
    static void Run(std::shared_ptr<State> state, Action State::*action) {
        if (state && (*state).*action) ((*state).*action)();
    }

    std::map<TLabel, std::shared_ptr<State>> stateDictionary;
    std::shared_ptr<State> currentState;
    std::shared_ptr<State> previousState;
};

}  // namespace Kivro
