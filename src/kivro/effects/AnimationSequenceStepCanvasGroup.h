/*
 * Fades a canvas group's alpha to an authored target, starting from the alpha it has when the
 * sequence is built or from an authored one.
 */
#pragma once

#include "host/ui/UiTweens.h"
#include "kivro/effects/AnimationSequenceStepAction.h"

namespace Kivro {

// A step that fades a canvas group.
class AnimationSequenceStepCanvasGroup : public AnimationSequenceStepAction<host::CanvasGroup> {
public:
    void Describe(host::Fields& field) override {
        AnimationSequenceStepAction::Describe(field);
        field("alphaStart", _alphaStart);
        field("alpha", _alpha);
    }

private:
    host::Tween GetTween(host::CanvasGroup& group) override {
        const float current = group.Alpha();
        // With relative off, a current alpha of 0.25, a target of 1 and a speed of 0.5, the
        // duration is 0.75 / 0.5 = 1.5.
        return host::TweenAlpha(group, Resolve(_alpha, current), DurationOver(std::abs(_alpha - current)))
            .From(_changeStartValue ? _alphaStart : current);
    }

    float _alphaStart = 0;
    float _alpha = 1;
};

}  // namespace Kivro
