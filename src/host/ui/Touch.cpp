#include "host/ui/Touch.h"

#include "host/core/Screen.h"
#include "host/input/Input.h"
#include "host/ui/CanvasItems.h"
#include "host/ui/Pointers.h"

namespace host {
namespace {

constexpr float kDragThresholdInches = 0.04f;

}  // namespace

Touch::Touch(int finger, Vec2 position) : _event{finger, position, position}, _draggedTo(position) {}

Touch::Touch(Key key, RectTransform& element, Ref<RectTransform> standIn)
    : Touch(FingerOf(key), element.ScreenRect().Center()) {
    _keyed = element;
    _standIn = standIn;
}

int Touch::FingerOf(Key key) {
    return Input::kMouseFinger - 1 - static_cast<int>(key);
}

void Touch::Begin() {
    const Ref<Transform> element = ElementUnder();
    _pressed = Audience<PressHandler>(element);
    _dragged = Audience<DragHandler>(element);
    Hover(element);
    _pressed.Tell(&PressHandler::OnPointerDown, _event);

    // A key cannot move, so it drags its own element from the start, and never a list that the element is in.
    bool dragsAtOnce = bool(_keyed);
    if (_keyed && _dragged.GetObject() && !_dragged.GetObject()->GetTransform().IsWithin(*_keyed)) _dragged = {};
    _dragged.Tell([&](const DragHandler& handler) { dragsAtOnce |= handler.DragsAtOnce(); });
    if (dragsAtOnce) BeginDrag();
}

void Touch::Update() {
    if (_keyed) _draggedTo = _event.position = _keyed->ScreenRect().Center();
    if (_pressed.HasLeft()) EndPress();
    if (_dragged.HasLeft()) EndDrag();
    Hover(ElementUnder());
    Drag();
}

void Touch::End() {
    Update();
    const bool isClick = _pressed.GetObject() && _pressed.GetObject() == Audience<PressHandler>::Find(ElementUnder());
    const Audience<PressHandler> pressed = _pressed;
    EndPress();
    if (isClick) pressed.Tell(&PressHandler::OnPointerClick, _event);
    Cancel();
}

void Touch::Cancel() {
    EndPress();
    EndDrag();
    Hover(nullptr);
}

Ref<Transform> Touch::ElementUnder() const {
    const CanvasItem* item = FindCanvasItemAt(_event.position);
    // A key never strays onto what covers its element or takes its place.
    const bool isKey = _event.finger < Input::kMouseFinger;
    if (item && (!isKey || (_keyed && item->graphic->GetTransform().IsWithin(*_keyed))))
        return &item->graphic->GetTransform();
    // What is scrolled out of sight lies under a mask or under nothing at all.
    if (isKey && _keyed && _standIn && Pointers::Reach(*_standIn)) return _keyed.Get();
    return nullptr;
}

void Touch::Hover(Ref<Transform> element) {
    std::erase_if(_hovered, [&](const Audience<HoverHandler>& hovered) {
        const bool stays = element && !hovered.HasLeft() && element->IsWithin(hovered.GetObject()->GetTransform());
        if (!stays) hovered.Tell(&HoverHandler::OnPointerExit, _event);
        return !stays;
    });
    while (SceneObject* object = Audience<HoverHandler>::Find(element)) {
        element = object->GetTransform().Parent();
        if (std::ranges::count(_hovered, object, &Audience<HoverHandler>::GetObject) > 0) continue;
        _hovered.emplace_back(object->GetTransform()).Tell(&HoverHandler::OnPointerEnter, _event);
    }
}

void Touch::Drag() {
    if (!_isDragging && glm::distance(_event.position, _event.pressPosition) > kDragThresholdInches * Screen::Dpi())
        BeginDrag();
    // A mouse is often held still with its button down, so it reports once that it has come to rest.
    const bool comesToRest = _event.finger == Input::kMouseFinger && _event.delta != Vec2();
    if (!_isDragging || (_event.position == _draggedTo && !comesToRest)) return;
    _event.delta = _event.position - std::exchange(_draggedTo, _event.position);
    _dragged.Tell(&DragHandler::OnDrag, _event);
}

void Touch::BeginDrag() {
    if (!_dragged.GetObject() || _dragged.HasLeft()) return;
    // Scrolling a list by one of its buttons is no click on that button.
    if (_pressed.GetObject() != _dragged.GetObject()) EndPress();
    _isDragging = true;
    _dragged.Tell(&DragHandler::OnDragBegin, _event);
}

void Touch::EndDrag() {
    const Audience<DragHandler> dragged = std::exchange(_dragged, {});
    if (std::exchange(_isDragging, false)) dragged.Tell(&DragHandler::OnDragEnd, _event);
}

void Touch::EndPress() {
    std::exchange(_pressed, {}).Tell(&PressHandler::OnPointerUp, _event);
}

}  // namespace host
