/*
 * Turns the press and drag callbacks of one element into five events, so that other objects can
 * follow a finger without implementing the handler interfaces themselves.
 */
#pragma once

#include "host/core/Event.h"
#include "host/scene/Component.h"
#include "host/ui/Pointer.h"

namespace Game {

// Tells listeners all that a finger does from touching its element to lifting.
class UIPointerDrag : public host::Component, public host::PressHandler, public host::DragHandler {
public:
    void OnDrag(const host::PointerEvent& pointer) override { eventDrag.Raise(pointer); }
    void OnDragEnd(const host::PointerEvent& pointer) override { eventDragEnd.Raise(pointer); }
    void OnDragBegin(const host::PointerEvent& pointer) override { eventDragBegin.Raise(pointer); }
    void OnPointerDown(const host::PointerEvent& pointer) override { eventTouch.Raise(pointer); }
    void OnPointerUp(const host::PointerEvent& pointer) override { eventTouchEnd.Raise(pointer); }

    // Listeners get a reference to the caller's pointer event, not a copy, so one that needs a
    // value after the call has to store it.
    host::Event<const host::PointerEvent&> eventTouch;
    host::Event<const host::PointerEvent&> eventDragBegin;
    host::Event<const host::PointerEvent&> eventDrag;
    host::Event<const host::PointerEvent&> eventDragEnd;
    host::Event<const host::PointerEvent&> eventTouchEnd;
};

}  // namespace Game
