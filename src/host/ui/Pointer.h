#pragma once

#include "host/core/Math.h"

namespace host {

// What a finger is doing, in screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    // The movement since the last drag event.
    Vec2 delta;
};

// A component hears fingers by deriving from the interfaces below. An event starts at the graphic that was met and goes
// up the tree to the first object with a running handler of its kind; every such handler there hears it.
//
// A press, a drag or a hover that began always ends, also if its element was hidden or the game paused meanwhile.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, if the finger is still on the element and no other element took it for a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// These reach the element under a finger and all its ancestors.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    // Once in each frame in which the finger moved, and once more, without movement, when the mouse stops.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    // Whether the drag begins with the press, instead of after a little movement.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    // Positive is away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace host
