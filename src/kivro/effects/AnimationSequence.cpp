/*
 * Builds a tween sequence from the authored steps when it is first needed, and again once the
 * previous one is no longer alive. Enabling and disabling the component then steer it by the
 * authored flags.
 */
#include "kivro/effects/AnimationSequence.h"

#include "kivro/view/SequencePlacement.h"

namespace Kivro {

void AnimationSequence::Describe(host::Fields& field) {
    DescribeSteps(field, "steps", _steps);
    field("isAutoKill", _isAutoKill);
    field("actionOnEnable", _actionOnEnable);
    field("actionOnDisable", _actionOnDisable);
    field("loopCount", _loopCount);
    field("loopType", _loopType);
    field("updateType", _updateType);
    field("isIndependentUpdate", _isIndependentUpdate);
    field("delay", _delay);
    field.Action("Play", this, &AnimationSequence::Play);
    field.Action("Restart", this, &AnimationSequence::Restart);
}

const host::Sequence& AnimationSequence::sequence() {
    InitSequence();
    return _sequence;
}

void AnimationSequence::OnEnable() {
    // Without a flag nothing is built here; that waits for the first call of sequence().
    if (_actionOnEnable.IsEmpty()) return;
    InitSequence();
    // Flags combine and act in this order: with Complete and Restart both set, the sequence is
    // completed and then restarted.
    if (_actionOnEnable.Has(ActionOnEnable::Complete)) _sequence.Complete();
    if (_actionOnEnable.Has(ActionOnEnable::Restart)) _sequence.Restart();
    if (_actionOnEnable.Has(ActionOnEnable::PlayFoward)) _sequence.PlayForwards();
    if (_actionOnEnable.Has(ActionOnEnable::PlayBackwards)) _sequence.PlayBackwards();
}

void AnimationSequence::OnDisable() {
    if (_actionOnDisable.Has(ActionOnDisable::Pause)) _sequence.Pause();
    if (_actionOnDisable.Has(ActionOnDisable::Kill)) _sequence.Kill();
}

void AnimationSequence::InitSequence() {
    if (_sequence.IsAlive()) return;
    // Assigned before the steps run, because they call sequence(), which comes back here. The new
    // sequence must already count as alive, or the two would call each other without end.
    _sequence = host::Sequence(*this);
    for (const auto& step : _steps) step->AddToSequence(*this);
    _sequence.SetAutoKill(_isAutoKill)
        .SetLoops(_loopCount, _loopType)
        .SetDelay(_delay)
        .SetUpdate(_updateType)
        .InRealTime(_isIndependentUpdate);
}

}  // namespace Kivro
