#pragma once

#include "host/ui/UiTweens.h"
#include "kivro/effects/AnimationSequenceStepValue.h"

namespace Kivro {

// A step that recolours an image or a label.
class AnimationSequenceStepGraphicColor : public AnimationSequenceStepValue<host::Graphic, host::Color> {
private:
    host::Tween GetTween(host::Graphic& graphic) override {
        const host::Color current = graphic.GetColor();
        return host::TweenColor(graphic, End(current), Duration(current)).From(Start(current));
    }
};

}  // namespace Kivro
