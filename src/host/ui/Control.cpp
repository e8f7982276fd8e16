/*
 * Combines a control's own switch with the locks of the canvas groups around it.
 */
#include "host/ui/Control.h"

#include "host/ui/CanvasGroup.h"

namespace host {

void Control::Describe(Fields& field) {
    field("interactable", _interactable);
    field.Action("SetInteractable", this, &Control::SetInteractable);
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) OnInteractableChanged();
}

bool Control::Responds() const {
    // Starts at the control's own element, and one locked running group on the way up is enough to
    // refuse.
    for (const RectTransform* rect = &GetRectTransform(); rect; rect = rect->ParentRect()) {
        const CanvasGroup* group = IfRunning(rect->GetParts().group);
        if (group && !group->IsInteractable()) return false;
    }
    return _interactable && IsRunning();
}

}  // namespace host
