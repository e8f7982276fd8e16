#pragma once

#include "host/render/SpriteRenderer.h"
#include "host/tween/ValueTween.h"
#include "kivro/effects/AnimationSequenceStepValue.h"

namespace Kivro {

// A step that recolours a sprite in the world.
class AnimationSequenceStepSpriteRenderer : public AnimationSequenceStepValue<host::SpriteRenderer, host::Color> {
private:
    host::Tween GetTween(host::SpriteRenderer& renderer) override {
        const host::Color current = renderer.color;
        return host::TweenField(renderer, renderer.color, End(current), Duration(current)).From(Start(current));
    }
};

}  // namespace Kivro
