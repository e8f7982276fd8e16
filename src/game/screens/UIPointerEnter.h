#pragma once

#include "host/core/Event.h"
#include "host/scene/Component.h"
#include "host/ui/Pointer.h"

namespace Game {

// Tells listeners when a finger comes over its element and when it leaves.
class UIPointerEnter : public host::Component, public host::HoverHandler {
public:
    void OnPointerEnter(const host::PointerEvent&) override { eventEnter.Raise(); }
    void OnPointerExit(const host::PointerEvent&) override { eventExit.Raise(); }

    host::Event<> eventEnter;
    host::Event<> eventExit;
};

}  // namespace Game
