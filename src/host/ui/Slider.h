#pragma once

#include "host/core/Event.h"
#include "host/ui/Control.h"

namespace host {

// A number between two limits, shown as a bar. Unless it is locked, a finger sets it.
class Slider : public Control, public PressHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    void Describe(Fields& field) override;

    float GetValue() const { return _value; }
    void SetValue(float value);
    // From 0 to 1.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    Event<float> onValueChanged;

private:
    void OnEnable() override { SetValue(_value); }
    int AxisIndex() const { return _direction >= Direction::BottomToTop ? 1 : 0; }
    bool IsReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    void Show();
    void Anchor(RectTransform& part, float from, float to) const;

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    Direction _direction = Direction::LeftToRight;
    // Each is anchored in its own parent, which stands for the whole range.
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace host
