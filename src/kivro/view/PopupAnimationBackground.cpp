#include "kivro/view/PopupAnimationBackground.h"

#include "kivro/view/Popup.h"

namespace Kivro {

void PopupAnimationBackground::Describe(host::Fields& field) {
    PopupAnimation::Describe(field);
    _style.Describe(field);
}

host::Tween PopupAnimationBackground::GetTween(Popup& popup, float duration) {
    Backdrop& backdrop = Backdrop::Spawn(popup, _style, [&popup] { popup.Close(); });
    host::SceneObject& object = backdrop.GetObject();
    popup.onOpenStart().Add(object, [&object] { object.SetActive(true); });
    // A popup that is only switched off may come back, however it was closed. Once it is gone, so is its backdrop.
    popup.onCloseEnd().Add(object, [&object, &popup] {
        if (popup.GetObject().IsBeingDestroyed()) {
            object.Destroy();
        } else {
            object.SetActive(false);
        }
    });
    return backdrop.FadeIn(duration);
}

}  // namespace Kivro
