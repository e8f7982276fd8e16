#pragma once

#include "host/ui/UiTweens.h"
#include "kivro/view/ViewTransitionEntity.h"
#include "kivro/view/ViewTransitionRange.h"

namespace Kivro {

// Fades a part of a screen.
class ViewTransitionCanvasGroup : public ViewTransition {
public:
    void Describe(host::Fields& field) override { _range.Describe(field, "alphaStart", "alphaEnd"); }

    host::Tween GetTween(ViewTransitionEntity& entity, float duration) override {
        const auto group = entity.GetComponent<host::CanvasGroup>();
        if (!group) return {};
        return _range.Shape(host::TweenAlpha(*group, _range.End(group->Alpha()), duration), group->Alpha());
    }

private:
    ViewTransitionRange<float> _range;
};

}  // namespace Kivro
