#pragma once

#include "host/content/Fields.h"
#include "kivro/effects/AnimationSequence.h"
#include "kivro/effects/StepTiming.h"

namespace Kivro {

// A step that raises an event which content has wired.
class AnimationSequenceStepCallback : public AnimationSequenceStep {
public:
    void Describe(host::Fields& field) override {
        _timing.Describe(field);
        field("callback", _callback);
    }

    void AddToSequence(AnimationSequence& animation) override {
        _timing.Add(animation.sequence(), [this] { _callback.Raise(); });
    }

private:
    CallbackTiming _timing;
    host::Event<> _callback;
};

}  // namespace Kivro
