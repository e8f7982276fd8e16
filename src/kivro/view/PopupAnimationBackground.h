#pragma once

#include "kivro/view/Backdrop.h"
#include "kivro/view/PopupAnimation.h"

namespace Kivro {

// Dims all that lies behind a popup.
class PopupAnimationBackground : public PopupAnimation {
public:
    void Describe(host::Fields& field) override;

private:
    host::Tween GetTween(Popup& popup, float duration) override;

    BackdropStyle _style{.color = host::kBlack.WithAlpha(0.5f)};
};

}  // namespace Kivro
