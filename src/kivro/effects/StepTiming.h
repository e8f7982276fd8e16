#pragma once

#include "host/tween/Sequence.h"

namespace Kivro {

enum class AddType {
    // After everything added so far.
    Append,
    // With the item added just before.
    Join,
    // At the step's own time.
    Insert,
};

// When and how an authored step's tween plays in its sequence.
struct TweenTiming {
    void Describe(host::Fields& field);
    void Add(const host::Sequence& sequence, const host::Tween& tween) const;

    AddType addType = AddType::Append;
    float insertTime = 0;
    float duration = 1;
    host::Ease ease = host::Ease::Linear;
    host::UpdateType updateType = host::UpdateType::Frame;
    bool isIndependentUpdate = false;
    int loopTime = 0;
    host::LoopType loopType = host::LoopType::Restart;
};

// When an authored step's callback runs in its sequence.
struct CallbackTiming {
    void Describe(host::Fields& field);
    void Add(const host::Sequence& sequence, host::Tween::Callback callback) const;

    bool isInserted = false;
    float insertTime = 0;
};

}  // namespace Kivro
