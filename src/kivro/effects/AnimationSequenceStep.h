#pragma once

#include "host/core/Object.h"

namespace Kivro {

class AnimationSequence;

// One authored step of an animation sequence.
class AnimationSequenceStep : public host::Object {
public:
    virtual void AddToSequence(AnimationSequence& animation) = 0;
};

}  // namespace Kivro
