#pragma once

#include "host/tween/Tween.h"

namespace host {

// Tweens, waits and callbacks on one timeline. It takes over the tweens that it is given, with their delays and loops,
// and ignores empty ones. Its callbacks belong to its owner. It runs at an even pace: the eases are those of its
// tweens.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    // After everything added so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    // Starting with the item added just before, or at 0 as the first.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, Callback callback) const;

private:
    class Items;

    // Null unless the sequence is alive.
    Items* GetItems() const;
};

}  // namespace host
