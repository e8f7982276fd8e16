#pragma once

#include "kivro/effects/LCollectItem.h"
#include "kivro/effects/StepTiming.h"

namespace Kivro {

// The base of the collect steps that add a tween.
class LCollectStepAction : public LCollectStep {
public:
    void Describe(host::Fields& field) override { _timing.Describe(field); }
    void Apply(LCollectItem& item) const override { _timing.Add(item.sequence(), GetTween(item)); }

protected:
    virtual host::Tween GetTween(LCollectItem& item) const = 0;

    TweenTiming _timing;
};

}  // namespace Kivro
