/*
 * Places authored tweens and callbacks in a sequence. Steps must be added in their authored order,
 * since appending and joining depend on what the sequence already holds.
 */
#include "kivro/effects/StepTiming.h"

#include "host/content/Fields.h"

namespace Kivro {

void TweenTiming::Describe(host::Fields& field) {
    field("addType", addType);
    field("insertTime", insertTime);
    field("duration", duration);
    field("ease", ease);
    field("updateType", updateType);
    field("isIndependentUpdate", isIndependentUpdate);
    field("loopTime", loopTime);
    field("loopType", loopType);
    field.Check(duration >= 0, "duration", "must not be below 0");
}

void TweenTiming::Add(const host::Sequence& sequence, const host::Tween& tween) const {
    tween.SetEase(ease).SetUpdate(updateType).InRealTime(isIndependentUpdate).SetLoops(loopTime, loopType);
    // insertTime counts for Insert alone; the other two take their place from the sequence.
    switch (addType) {
        case AddType::Append: sequence.Append(tween); break;
        case AddType::Join: sequence.Join(tween); break;
        case AddType::Insert: sequence.Insert(insertTime, tween); break;
    }
}

void CallbackTiming::Describe(host::Fields& field) {
    field("isInserted", isInserted);
    field("insertTime", insertTime);
}

void CallbackTiming::Add(const host::Sequence& sequence, host::Tween::Callback callback) const {
    // Unless inserted, the callback lands at the sequence's present end: after steps that last 1.5
    // in all, it runs at 1.5.
    sequence.InsertCallback(isInserted ? insertTime : sequence.Duration(), std::move(callback));
}

}  // namespace Kivro
