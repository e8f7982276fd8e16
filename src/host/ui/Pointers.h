#pragma once

#include <optional>

#include "host/input/Input.h"
#include "host/ui/CanvasItems.h"

namespace host {

// Turns the frame's fingers, bound keys and wheel into the events of Pointer.h.
class Pointers {
public:
    // The graphic that a finger on the element's centre would meet, if that would operate the element or a part of it.
    static std::optional<CanvasItem> Reach(const RectTransform& element);
    // The object that would hear a press, a drag or a hover that starts at this graphic, unless it is locked.
    static SceneObject* Operated(const Graphic& graphic);

    // For the frame loop.
    static void Dispatch();

private:
    static void Handle(const InputEvent& event);
    static void PressKey(Key key);
};

}  // namespace host
