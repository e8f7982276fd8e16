#pragma once

#include "host/ui/UiComponent.h"

namespace host {

// Cuts everything below its element off at the element's edges, for the eye and for fingers.
class RectMask : public UiComponent {
protected:
    void OnEnable() override { GetRectTransform().GetParts().mask = this; }
};

}  // namespace host
