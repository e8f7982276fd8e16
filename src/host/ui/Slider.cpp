/*
 * Keeps a value within its limits and shows it through the anchors of the fill and the handle.
 * Drags, limit changes and enabling all go through SetValue, which clamps, redraws and then
 * notifies.
 */
#include "host/ui/Slider.h"

#include "host/content/Fields.h"

namespace host {

void Slider::Describe(Fields& field) {
    Control::Describe(field);
    field("minValue", _minValue);
    field("maxValue", _maxValue);
    field("value", _value);
    field("direction", _direction);
    field("fill", _fill);
    field("handle", _handle);
    field("onValueChanged", onValueChanged);
    field.Action("SetValue", this, &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // If the limits are crossed, the minimum wins. NaN also ends up as the minimum.
    value = std::max(_minValue, std::min(value, _maxValue));
    const bool changed = std::exchange(_value, value) != value;
    // Redrawn even if the value is the same, since a limit may have moved.
    Show();
    if (changed) onValueChanged.Raise(value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Responds()) return;
    // The handle's parent is the track, else the fill's, else the slider itself.
    const Ref<RectTransform> part = _handle ? _handle : _fill;
    const RectTransform& track = part && part->ParentRect() ? *part->ParentRect() : GetRectTransform();
    const int axis = AxisIndex();
    const float share =
        InverseLerp(track.GetRect().min[axis], track.GetRect().Max()[axis], track.ScreenToLocal(event.position)[axis]);
    SetValue(Lerp(_minValue, _maxValue, IsReversed() ? 1 - share : share));
}

void Slider::Show() {
    const float start = IsReversed() ? 1 : 0;
    // Reversed at 0.25, start is 1 and end 0.75, so the fill spans 0.75 to 1.
    const float end = Lerp(start, 1 - start, NormalizedValue());
    if (_fill) Anchor(*_fill, std::min(start, end), std::max(start, end));
    if (_handle) Anchor(*_handle, end, end);
}

void Slider::Anchor(RectTransform& part, float from, float to) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    min[AxisIndex()] = from;
    max[AxisIndex()] = to;
    part.SetAnchors(min, max);
}

}  // namespace host
