#pragma once

#include "kivro/view/Backdrop.h"
#include "kivro/view/ViewExtra.h"

namespace Kivro {

// Dims all that lies behind a screen.
class ViewExtraBackground : public ViewExtra {
public:
    void Describe(host::Fields& field) override { _style.Describe(field); }

private:
    host::Tween GetTween(View& view, float duration) override;

    BackdropStyle _style{.color = host::kBlack.WithAlpha(0.8f)};
};

}  // namespace Kivro
