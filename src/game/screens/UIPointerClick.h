#pragma once

#include "host/core/Event.h"
#include "host/scene/Component.h"
#include "host/ui/Pointer.h"

namespace Game {

// Tells listeners when a finger goes down on its element and when it lifts.
class UIPointerClick : public host::Component, public host::PressHandler {
public:
    void OnPointerDown(const host::PointerEvent&) override { eventDown.Raise(); }
    void OnPointerUp(const host::PointerEvent&) override { eventUp.Raise(); }

    host::Event<> eventDown;
    host::Event<> eventUp;
};

}  // namespace Game
