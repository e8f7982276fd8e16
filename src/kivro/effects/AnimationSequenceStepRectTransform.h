#pragma once

#include "host/ui/UiTweens.h"
#include "kivro/effects/AnimationSequenceStepValue.h"

namespace Kivro {

// The base of the steps that move a UI element.
class AnimationSequenceStepRectTransform : public AnimationSequenceStepValue<host::RectTransform, host::Vec3> {
public:
    void Describe(host::Fields& field) override {
        AnimationSequenceStepValue::Describe(field);
        field("snapping", _snapping);
    }

protected:
    bool _snapping = false;
};

}  // namespace Kivro
