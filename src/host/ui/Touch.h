#pragma once

#include <optional>

#include "host/input/Key.h"
#include "host/ui/Audience.h"
#include "host/ui/RectTransform.h"

namespace host {

// One finger, from landing on the canvas to leaving it, or one key that stands in for a finger.
class Touch {
public:
    Touch(int finger, Vec2 position);
    // Holds the element at its centre, wherever that goes. With a stand-in, which a finger could operate when the
    // element itself is scrolled out of sight, the key holds the element for as long as the stand-in can be reached.
    Touch(Key key, RectTransform& element, Ref<RectTransform> standIn = {});

    static int FingerOf(Key key);

    int Finger() const { return _event.finger; }
    bool IsKeyOn(const RectTransform& element) const { return _keyed.Get() == &element; }

    void Begin();
    void MoveTo(Vec2 position) { _event.position = position; }
    // Once a frame: reports movement, and lets go of whatever has gone from under the finger.
    void Update();
    void End();
    // Ends without a click.
    void Cancel();

private:
    Ref<Transform> ElementUnder() const;
    void Hover(Ref<Transform> element);
    void Drag();
    void BeginDrag();
    void EndDrag();
    void EndPress();

    PointerEvent _event;
    Vec2 _draggedTo;
    Ref<RectTransform> _keyed;
    Ref<RectTransform> _standIn;

    std::vector<Audience<HoverHandler>> _hovered;
    Audience<PressHandler> _pressed;
    Audience<DragHandler> _dragged;
    bool _isDragging = false;
};

}  // namespace host
