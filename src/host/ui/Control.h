#pragma once

#include "host/ui/Pointer.h"
#include "host/ui/UiComponent.h"

namespace host {

// An element that the player operates, and that can be locked.
class Control : public UiComponent {
public:
    void Describe(Fields& field) override;  // interactable, and the action SetInteractable

    // The control's own switch.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Whether it is running and neither that switch nor a canvas group locks it.
    bool Responds() const;

protected:
    virtual void OnInteractableChanged() {}

private:
    bool _interactable = true;
};

}  // namespace host
