#pragma once

#include <map>
#include <span>

#include "host/anim/AnimatorState.h"
#include "host/content/Asset.h"

namespace host {

// The state machine that an Animator runs. It names its clips, so models with the same clip names can share it.
//
//     parameters: [Velocity, Jumping]     # Numbers, all 0 at first. A switch is a number that is 0 or 1.
//     triggers: [Cheer]                   # Set until a transition uses them up.
//     smoothing: {Velocity: 12}           # How sharply a blend follows its parameter; at once if not listed.
//     states:                             # It starts in the first.
//       - name: Move
//         motion: {blend: Velocity, between: {0: Idle, 1: Run}}
//         transitions: [{to: Jump, when: [Jumping], fade: 0.1}]
//     anyState: [{to: Cheer, when: [Cheer]}]
//     events:
//       Run: [{at: 0.125, call: StepSfx}]
class AnimatorController : public Asset {
public:
    void Describe(Fields& field) override;

    // These raise an Error for an unknown name.
    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;

    int ParameterCount() const { return static_cast<int>(_parameters.size() + _triggers.size()); }
    bool IsTrigger(int parameter) const { return parameter >= std::ssize(_parameters); }
    // 0 for none.
    float Sharpness(int parameter) const { return _sharpness[parameter]; }

    const std::vector<AnimatorState>& States() const { return _states; }
    // Tried before a state's own, but never into the state that is playing.
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _anyState; }

    // Every clip that a motion names, by its index.
    const std::vector<std::string>& Clips() const { return _clips; }
    std::span<const ClipEvent> EventsOf(int clip) const;

private:
    void OnLoaded() override;
    void Resolve(Motion& motion);
    void Resolve(AnimatorTransition& transition) const;
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    int ResolveParameter(const Value& name) const;

    std::vector<std::string> _parameters;
    std::vector<std::string> _triggers;
    std::map<std::string, float> _smoothing;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyState;
    std::map<std::string, std::vector<ClipEvent>> _events;

    std::vector<float> _sharpness;
    std::vector<std::string> _clips;
};

}  // namespace host
