#pragma once

#include "host/ui/Pointer.h"
#include "host/ui/UiComponent.h"

namespace host {

// Makes a plain hold on its element count as a drag.
class InstantDrag : public UiComponent, public DragHandler {
public:
    bool DragsAtOnce() const override { return true; }
};

}  // namespace host
