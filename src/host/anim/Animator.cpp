/*
 * Runs a controller's state machine and mixes the clips of its states into one pose. Each update
 * takes at most one transition, smooths the parameters, shifts the fade weights, advances the
 * playing states, applies the pose and then raises clip events. The last entry of _playing is the
 * current state and there is always at least one. Advancing it last leaves its clips in _weighted,
 * where RaiseEvents looks for them.
 */
#include "host/anim/Animator.h"

#include "host/anim/IkChain.h"
#include "host/scene/RunningList.h"
#include "host/scene/Scene.h"

namespace host {

void Animator::Describe(Fields& field) {
    field.Required("model", _model);
    field.Required("controller", _controller);
    field("speed", speed);
    if (field.IsReading()) BindClips(field);
}

float Animator::GetFloat(std::string_view parameter) const {
    // Answers the value as set. The smoothed one serves only the blending of motions.
    return _values[_controller->ParameterIndex(parameter)];
}

void Animator::SetFloat(std::string_view parameter, float value) {
    _values[_controller->ParameterIndex(parameter)] = value;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Enter(_controller->StateIndex(state), seconds);
}

const std::string& Animator::CurrentState() const {
    return StateOf(_playing.back()).name;
}

void Animator::UpdateAll() {
    RunningList<Animator>::Get().ForEach(
        [](Animator& animator) { Guarded(animator, [&] { animator.Update(Time::Delta() * animator.speed); }); });
    // Chains are solved once all animators have posed, since they adjust the finished poses.
    RunningList<IkChain>::Get().ForEach([](IkChain& chain) { chain.Solve(); });
}

void Animator::OnEnable() {
    RunningList<Animator>::Get().Add(*this);
}

void Animator::OnDisable() {
    RunningList<Animator>::Get().Remove(*this);
    // Disabling the component alone keeps its state and parameters; only an inactive object resets
    // them.
    if (!GetObject().IsActive()) Reset();
}

void Animator::BindClips(Fields& field) {
    field.Check(_model && _controller, "controller", "and 'model' cannot be empty");
    for (const std::string& name : _controller->Clips()) {
        // Pushed in the controller's order, so that a clip index serves both lists.
        _clips.push_back(_model->FindClip(name));
        if (!_clips.back()) field.Check(false, "model", fmt::format("has no clip '{}'", name));
    }
    Reset();
}

void Animator::Reset() {
    _values.assign(_controller->ParameterCount(), 0);
    _smoothedValues = _values;
    _playing.assign(1, {});
    _fadeLeft = 0;
    _hasEnteredState = false;
}

void Animator::Update(float seconds) {
    if (!_hasEnteredState) Enter(0, 0);
    TakeTransition();
    SmoothParameters(seconds);
    Fade(seconds);
    for (Playing& playing : _playing) Advance(playing, seconds);
    _mixer.Apply();
    RaiseEvents();
}

void Animator::Enter(int state, float fadeSeconds) {
    if (std::exchange(_hasEnteredState, true)) {
        for (const auto& behaviour : StateOf(_playing.back()).behaviours) behaviour->OnStateExit(*this);
    }
    if (fadeSeconds <= 0) _playing.clear();
    // With a fade the new state starts at weight 0 and Fade raises it. Without one the list is
    // empty and it takes the full weight at once.
    _playing.push_back({.state = state, .weight = _playing.empty() ? 1.0f : 0.0f});
    _fadeLeft = fadeSeconds;
    for (const auto& behaviour : StateOf(_playing.back()).behaviours) behaviour->OnStateEnter(*this);
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : _controller->AnyStateTransitions()) {
        // Skipping the current state matters: a condition that goes on holding would otherwise
        // restart it in each update.
        if (transition.target != _playing.back().state && TryTransition(transition)) return;
    }
    for (const AnimatorTransition& transition : StateOf(_playing.back()).transitions) {
        if (TryTransition(transition)) return;
    }
}

bool Animator::TryTransition(const AnimatorTransition& transition) {
    if (transition.exitTime) {
        const Playing& current = _playing.back();
        // A looping state is due only in the update after it crosses the exit time. With 0.75, a
        // step from 0.7 to 0.8 counts, and the next chance comes at 1.75. A state that does not
        // loop stays due once it is past.
        const bool isDue =
            StateOf(current).loop ? HasPassed(current, *transition.exitTime) : current.progress >= *transition.exitTime;
        if (!isDue) return false;
    }
    const auto holds = [this](const TransitionCondition& test) { return test.HoldsFor(_values[test.parameter]); };
    if (!std::ranges::all_of(transition.when, holds)) return false;

    // Triggers are spent only when the whole transition holds, so one set early waits. They are
    // cleared before Enter, so a trigger set by a behaviour there survives.
    for (const TransitionCondition& condition : transition.when) {
        if (_controller->IsTrigger(condition.parameter)) _values[condition.parameter] = 0;
    }
    Enter(transition.target, transition.fade);
    return true;
}

void Animator::SmoothParameters(float seconds) {
    constexpr float kCloseEnough = 1e-3f;  // Arriving lets a blend drop the clip that it has left.
    for (int i = 0; i < std::ssize(_values); ++i) {
        const float sharpness = _controller->Sharpness(i);
        const bool arrives = sharpness <= 0 || std::abs(_values[i] - _smoothedValues[i]) < kCloseEnough;
        _smoothedValues[i] = arrives ? _values[i] : Lerp(_smoothedValues[i], _values[i], Smoothing(sharpness, seconds));
    }
}

void Animator::Fade(float seconds) {
    if (_playing.size() == 1) return;
    // All earlier states shrink alike, so a fade that interrupts another goes on from the pose on show.
    const float kept = seconds < _fadeLeft ? 1 - seconds / _fadeLeft : 0;
    _fadeLeft -= seconds;
    for (Playing& playing : _playing) playing.weight *= kept;
    _playing.back().weight += 1 - kept;
    if (kept == 0) _playing.erase(_playing.begin(), _playing.end() - 1);
}

void Animator::Advance(Playing& playing, float seconds) {
    const AnimatorState& state = StateOf(playing);
    _weighted.clear();
    Weigh(state.motion, 1);

    float length = 0;
    // The blend's length is the weighted mean of its clips, and all are sampled at the same share
    // of their run, so gaits stay in step. A clip of 1 second at 0.25 and one of 0.6 at 0.75 make
    // 0.7 seconds.
    for (const auto& [clip, weight] : _weighted) length += _clips[clip]->length * weight;
    playing.previousProgress = playing.progress;
    // The maximum lifts the starting value just below 0 to 0. A motion without length completes
    // one run per update, so its exit time can still come.
    playing.progress = std::max(playing.progress, 0.0) + (length > 0 ? seconds * state.speed / length : 1);

    const double share = state.loop ? playing.progress - std::floor(playing.progress) : std::min(playing.progress, 1.0);
    for (const auto& [clip, weight] : _weighted) {
        const float time = static_cast<float>(share) * _clips[clip]->length;
        _mixer.Add(*_model, GetTransform(), *_clips[clip], time, weight * playing.weight);
    }
}

// Spreads the weight over the two motions whose thresholds enclose the parameter. With thresholds
// 0, 2 and 5, a value of 3 gives the second motion two thirds and the third one third. At exactly
// 2 the third gets nothing and is dropped by the first check. Thresholds must ascend, one to each
// motion.
void Animator::Weigh(const Motion& motion, float weight) {
    if (weight <= 0) return;
    if (motion.motions.empty()) return _weighted.push_back({motion.clipIndex, weight});

    const float value = _smoothedValues[motion.parameter];
    const auto next =
        static_cast<size_t>(std::ranges::upper_bound(motion.thresholds, value) - motion.thresholds.begin());
    if (next == 0) return Weigh(motion.motions.front(), weight);
    if (next == motion.motions.size()) return Weigh(motion.motions.back(), weight);
    const float share = InverseLerp(motion.thresholds[next - 1], motion.thresholds[next], value);
    Weigh(motion.motions[next - 1], weight * (1 - share));
    Weigh(motion.motions[next], weight * share);
}

void Animator::RaiseEvents() {
    // Only the strongest clip of the current state speaks, or blended gaits would each sound their own steps.
    const Playing current = _playing.back();
    const int clip = std::ranges::max(_weighted, {}, &WeightedClip::weight).clip;
    for (const ClipEvent& event : _controller->EventsOf(clip)) {
        const float length = _clips[clip]->length;
        // An action may stop this animator or change its state, so running is tested before each
        // event and progress is read from the copy above.
        if (!IsRunning() || !HasPassed(current, length > 0 ? event.at / length : 0)) continue;
        const BoundAction action = GetObject().FindAction(event.call);
        if (!action)
            throw Error("nothing here answers the event '{}' of the clip '{}'", event.call, _clips[clip]->name);
        action.call({});
    }
}

bool Animator::HasPassed(const Playing& playing, double share) const {
    // Moves the share to its latest run. With share 0.25 and a step from 1.9 to 2.3 it becomes
    // 2.25, which was passed. The maximum keeps it in the first run: at progress 0.1 it stays
    // 0.25, not yet reached. A step over several runs counts once.
    if (StateOf(playing).loop) share += std::max(0.0, std::floor(playing.progress - share));
    return playing.previousProgress < share && share <= playing.progress;
}

}  // namespace host
