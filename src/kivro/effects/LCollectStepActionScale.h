/*
 * Adds a tween to an authored scale. It is given no start, so it goes on from the scale that the
 * earlier steps left.
 */
#pragma once

#include "host/tween/TransformTweens.h"
#include "kivro/effects/LCollectStepAction.h"

namespace Kivro {

// A collect step that scales the copy.
class LCollectStepActionScale : public LCollectStepAction {
public:
    void Describe(host::Fields& field) override {
        LCollectStepAction::Describe(field);
        field("value", _value);
    }

private:
    host::Tween GetTween(LCollectItem& item) const override {
        return host::TweenScale(item.GetTransform(), _value, _timing.duration);
    }

    host::Vec3 _value{1};
};

}  // namespace Kivro
