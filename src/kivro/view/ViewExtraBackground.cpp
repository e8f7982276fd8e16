#include "kivro/view/ViewExtraBackground.h"

#include "kivro/view/View.h"

namespace Kivro {

host::Tween ViewExtraBackground::GetTween(View& view, float duration) {
    Backdrop& backdrop = Backdrop::Spawn(view, _style, [&view] { view.Close(); });
    view.onCloseEnd().Add(backdrop, [&backdrop] { backdrop.GetObject().Destroy(); });
    view.onHideStart().Add(backdrop, [&backdrop] { backdrop.SetTakesClicks(false); });
    for (host::Event<>* appearing : {&view.onShowStart(), &view.onOpenStart()}) {
        appearing->Add(backdrop, [&backdrop] { backdrop.SetTakesClicks(true); });
    }
    return backdrop.FadeIn(duration);
}

}  // namespace Kivro
