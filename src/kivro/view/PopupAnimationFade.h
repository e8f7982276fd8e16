/*
 * Supplies a tween that takes the whole popup's alpha from 0 to 1 through its CanvasGroup.
 */
#pragma once

#include "host/ui/UiTweens.h"
#include "kivro/view/Popup.h"

namespace Kivro {

// Fades a popup in.
class PopupAnimationFade : public PopupAnimation {
private:
    host::Tween GetTween(Popup& popup, float duration) override {
        return host::TweenAlpha(popup.canvasGroup(), 1, duration).From(0);
    }
};

}  // namespace Kivro
