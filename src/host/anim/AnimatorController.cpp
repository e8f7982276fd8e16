/*
 * Reads a controller and turns the names in it into indices. Describe fills the named fields;
 * OnLoaded then resolves smoothing, motions and transitions against them, and gathers the clip
 * list on the way. Parameters and triggers share one range of indices, parameters first, and
 * FindParameter is where that numbering is made. A name that cannot be found is reported as an
 * error instead of being left at -1.
 */
#include "host/anim/AnimatorController.h"

namespace host {
namespace {

template <class Range, class Projection = std::identity>
int IndexIn(const Range& range, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(range, name, projection);
    return found == range.end() ? -1 : static_cast<int>(found - range.begin());
}

}  // namespace

void AnimatorController::Describe(Fields& field) {
    field("parameters", _parameters);
    field("triggers", _triggers);
    field("smoothing", _smoothing);
    field("states", _states);
    field.Check(!_states.empty(), "states", "must list at least one");
    field("anyState", _anyState);
    field("events", _events);
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    const int index = FindParameter(name);
    if (index < 0) throw Error("{} has no parameter '{}'", Label(), name);
    return index;
}

int AnimatorController::StateIndex(std::string_view name) const {
    const int index = FindState(name);
    if (index < 0) throw Error("{} has no state '{}'", Label(), name);
    return index;
}

std::span<const ClipEvent> AnimatorController::EventsOf(int clip) const {
    // The clip must be an index into the clip list. The result is a view into the controller's own
    // map, so it must not outlive the controller.
    const auto found = _events.find(_clips[clip]);
    return found == _events.end() ? std::span<const ClipEvent>() : found->second;
}

void AnimatorController::OnLoaded() {
    // Covers the triggers too and starts at 0, so a parameter that is not listed under smoothing
    // reads as 0.
    _sharpness.resize(ParameterCount());
    for (const auto& [name, sharpness] : _smoothing) _sharpness[ParameterIndex(name)] = sharpness;

    for (AnimatorState& state : _states) {
        Resolve(state.motion);
        for (AnimatorTransition& transition : state.transitions) Resolve(transition);
    }
    for (AnimatorTransition& transition : _anyState) Resolve(transition);
    // This has to follow the loops above, since they fill the clip list. Any earlier, every clip
    // with events would look unused.
    for (const auto& [clip, events] : _events) {
        if (IndexIn(_clips, clip) < 0) throw Error("'{}' has events, but no state plays it", clip);
    }
}

void AnimatorController::Resolve(Motion& motion) {
    if (motion.motions.empty()) {
        // A clip that several motions name gets one entry: Idle, Run, Idle resolve to 0, 1, 0.
        if (IndexIn(_clips, motion.clip) < 0) _clips.push_back(motion.clip);
        motion.clipIndex = IndexIn(_clips, motion.clip);
    } else {
        // Only the leaves of a blend get a clip index; the blend's own stays at -1.
        motion.parameter = ResolveParameter(motion.parameterName);
        for (Motion& part : motion.motions) Resolve(part);
    }
}

void AnimatorController::Resolve(AnimatorTransition& transition) const {
    transition.target = FindState(transition.to.AsText());
    if (transition.target < 0) transition.to.Fail("there is no state '{}'", transition.to.AsText());
    for (TransitionCondition& condition : transition.when)
        condition.parameter = ResolveParameter(condition.parameterName);
}

int AnimatorController::FindParameter(std::string_view name) const {
    // A name in both lists means the trigger. With parameters [Velocity, Jumping] and triggers
    // [Cheer], Cheer is 0 + 2 = 2.
    const int trigger = IndexIn(_triggers, name);
    return trigger < 0 ? IndexIn(_parameters, name) : trigger + static_cast<int>(_parameters.size());
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexIn(_states, name, &AnimatorState::name);
}

int AnimatorController::ResolveParameter(const Value& name) const {
    const int index = FindParameter(name.AsText());
    if (index < 0) name.Fail("there is no parameter '{}'", name.AsText());
    return index;
}

}  // namespace host
