/*
 * Adds a stretch of waiting to the sequence under construction; it needs no target component and
 * reads just a duration.
 */
#pragma once

#include "host/content/Fields.h"
#include "kivro/effects/AnimationSequence.h"

namespace Kivro {

// A step that waits.
class AnimationSequenceStepInterval : public AnimationSequenceStep {
public:
    void Describe(host::Fields& field) override { field("duration", _duration); }
    void AddToSequence(AnimationSequence& animation) override { animation.sequence().AppendInterval(_duration); }

private:
    // Stays at zero, so no wait, if content names no duration.
    float _duration = 0;
};

}  // namespace Kivro
